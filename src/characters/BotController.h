#pragma once

#include "engine/math/Vector2Int.h"

struct Bot;

// What the character manager needs of a bot's controller: the bot's kind and start cell, its id
// and whether it may act.
class BotController {
 public:
  virtual ~BotController() = default;
  virtual void PrepareBotAndOccupyStartPosition(const Bot& bot, engine::Vector2Int position) = 0;
  virtual void SetCharacterId(int id) = 0;
  virtual void SetControllerEnabled(bool enabled) = 0;
  virtual int ControlledCharacterId() const = 0;
};
