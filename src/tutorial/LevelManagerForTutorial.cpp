#include "tutorial/LevelManagerForTutorial.h"

#include <algorithm>
#include <cstddef>

#include "data/DataManager.h"
#include "engine/scene/GameObject.h"
#include "level/LevelCellView.h"
#include "level/LevelGenerator.h"
#include "tutorial/TutorialManager.h"

void LevelManagerForTutorial::StartTutorialStage(const Payload&) {
  if (!TutorialManager::CurrentTutorialStageData()) return;
  // A collapse still counting down belongs to the old stage's cell but would find the new
  // stage's view under the same id.
  StopAllRoutines();
  ForgetCollapseTimers();
  MoveAllInstancedGameObjectsToPool(nullptr);
  BuildStage(TutorialManager::CurrentStage());
  StartRoutine(InstantiateLevel(nullptr));
}

// The finish object stands between the last two rows; the last row is the finish line.
void LevelManagerForTutorial::BuildStage(int stage) {
  LevelGenerator::GenerateTutorialLevel(Level(), stage, DataManager::BaseData());
  const int lines = static_cast<int>(Level().size());
  MaxIndexInLevel() = Level().empty() ? 0 : Level().rbegin()->first;
  ElementsInLine() = Level().empty() ? 0 : static_cast<int>(Level().begin()->second.size());
  FinishLine() = lines - 1;
  ReplaceFinishObject();
}

int LevelManagerForTutorial::FirstLineToRestore() {
  const auto& stage = TutorialManager::CurrentTutorialStageData();
  if (!stage) return 0;
  const int reached = std::min(TutorialManager::CurrentCheckPoint(), static_cast<int>(stage->CheckPoint.size()));
  if (reached <= 0) return stage->PlayerStartPosition.x;
  return stage->CheckPoint[static_cast<std::size_t>(reached - 1)].StartingLine + 1;
}

// A collapse under way would undo the restore once its timer ran out.
void LevelManagerForTutorial::TutorialFail(const Payload&) {
  if (!TutorialManager::CurrentTutorialStageData()) return;
  StopAllRoutines();
  ForgetCollapseTimers();
  for (auto line = Level().lower_bound(FirstLineToRestore()); line != Level().end(); ++line) {
    const std::size_t width = std::min(line->second.size(), static_cast<std::size_t>(std::max(ElementsInLine(), 0)));
    for (std::size_t j = 0; j < width; ++j) RestoreCell(*line->second[j]);
  }
}

void LevelManagerForTutorial::RestoreCell(LevelCell& cell) {
  const TableType kind = cell.TableTypeForPool;
  if (cell.TableType == kind || kind == TableType::Buf4 || kind == TableType::Money) return;
  cell.TableType = kind;
  // Switching the view off and on makes it stand as new: item back, collapse undone.
  if (LevelCellView* view = ShownView(cell.Id)) {
    view->gameObject().SetActive(false);
    view->gameObject().SetActive(true);
  }
}
