/*
 * Pairs four CharacterManager values, for creating and removing characters, with handlers of the
 * same names. The group's TableDestroyed value is bound in IEventTableDestroyed instead, so
 * implementing this interface does not cover it.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

// CreateBot is also IEventFabric's method: in a class implementing both, one override would
// answer both values.
class IEventCharacterManager : public virtual IEventBase {
 public:
  virtual void CreatePlayer(const Payload& data) = 0;
  // Answers CharacterManager.CreateBot here, while IEventFabric binds the same signature to
  // Fabric.CreateBot.
  virtual void CreateBot(const Payload& data) = 0;
  virtual void RemoveCharacter(const Payload& data) = 0;
  virtual void RemoveAllBots(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IEventCharacterManager, CreatePlayer, EventType::CharacterManager::CreatePlayer),
      GEMP_BIND(IEventCharacterManager, CreateBot, EventType::CharacterManager::CreateBot),
      GEMP_BIND(IEventCharacterManager, RemoveCharacter, EventType::CharacterManager::RemoveCharacter),
      GEMP_BIND(IEventCharacterManager, RemoveAllBots, EventType::CharacterManager::RemoveAllBots),
  };
};
