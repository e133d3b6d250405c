/*
 * Plain record for one tutorial stage; the x of its start position serves as a line index.
 */
#pragma once

#include <vector>

#include "data/BotTutorialPath.h"
#include "data/LevelRow.h"
#include "data/TutorialCheckPoint.h"
#include "engine/math/Vector2Int.h"

struct TutorialStageData {
  int Id = 0;
  engine::Vector2Int PlayerStartPosition;
  std::vector<BotTutorialPath> Bots;
  std::vector<LevelRow> Level;
  std::vector<TutorialCheckPoint> CheckPoint;
};
