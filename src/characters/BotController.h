#pragma once

#include "engine/math/Vector2Int.h"

struct Bot;
class IdleObjects;

// What the character manager needs of a bot's controller: the bot's kind and start cell, its id
// and whether it may act.
class BotController {
 public:
  virtual ~BotController() = default;
  virtual void PrepareBotAndOccupyStartPosition(const Bot& bot, engine::Vector2Int position) = 0;
  virtual void SetCharacterId(int id) = 0;
  virtual void SetControllerEnabled(bool enabled) = 0;
  virtual int ControlledCharacterId() const = 0;
  // Where the controller goes when its bot leaves; without it the controller is destroyed.
  virtual void ReturnTo(IdleObjects* /*idle*/) {}
  // Takes the controller out of play at once; false when it has nowhere to go.
  virtual bool GoIdle() { return false; }
};
