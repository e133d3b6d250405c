/*
 * Collects fifteen creation requests from the Fabric group into one interface, pairing each with
 * its own handler. They cover the managers, single characters and bots, and the tutorial and
 * preview variants of the level and character managers. Because all the handlers are pure virtual,
 * one concrete listener has to supply the whole set.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

// CreateUpgradeManager answers the value spelled CreateUpdgradeManager.
class IEventFabric : public virtual IEventBase {
 public:
  virtual void CreateInputManager(const Payload& data) = 0;
  virtual void CreateLoadManager(const Payload& data) = 0;
  virtual void CreateGenerationManager(const Payload& data) = 0;
  // The regular, tutorial and preview forms of this request are three separate values with three
  // handlers, so the variant is chosen by which event is sent.
  virtual void CreateCharacterManager(const Payload& data) = 0;
  virtual void CreateLevelManager(const Payload& data) = 0;
  virtual void CreateCharacter(const Payload& data) = 0;
  // Has the same signature as IEventCharacterManager's CreateBot, which is bound to a different
  // value.
  virtual void CreateBot(const Payload& data) = 0;
  virtual void CreateTutorialManager(const Payload& data) = 0;
  virtual void CreateCharacterManagerForTutorial(const Payload& data) = 0;
  virtual void CreateLevelManagerForTutorial(const Payload& data) = 0;
  virtual void CreateAchievementManager(const Payload& data) = 0;
  virtual void CreateAnalyticsManager(const Payload& data) = 0;
  virtual void CreateUpgradeManager(const Payload& data) = 0;
  // Level and character managers each have their own preview request, so sending this one does not
  // call CreateCharacterManagerForPreview.
  virtual void CreateLevelManagerForPreview(const Payload& data) = 0;
  virtual void CreateCharacterManagerForPreview(const Payload& data) = 0;

  // Pairing is by the value named in each entry, not by matching names, which is why the
  // differently spelled upgrade entry still works.
  static constexpr std::array kBindings = {
      GEMP_BIND(IEventFabric, CreateInputManager, EventType::Fabric::CreateInputManager),
      GEMP_BIND(IEventFabric, CreateLoadManager, EventType::Fabric::CreateLoadManager),
      GEMP_BIND(IEventFabric, CreateGenerationManager, EventType::Fabric::CreateGenerationManager),
      GEMP_BIND(IEventFabric, CreateCharacterManager, EventType::Fabric::CreateCharacterManager),
      GEMP_BIND(IEventFabric, CreateLevelManager, EventType::Fabric::CreateLevelManager),
      GEMP_BIND(IEventFabric, CreateCharacter, EventType::Fabric::CreateCharacter),
      GEMP_BIND(IEventFabric, CreateBot, EventType::Fabric::CreateBot),
      GEMP_BIND(IEventFabric, CreateTutorialManager, EventType::Fabric::CreateTutorialManager),
      GEMP_BIND(IEventFabric, CreateCharacterManagerForTutorial, EventType::Fabric::CreateCharacterManagerForTutorial),
      GEMP_BIND(IEventFabric, CreateLevelManagerForTutorial, EventType::Fabric::CreateLevelManagerForTutorial),
      GEMP_BIND(IEventFabric, CreateAchievementManager, EventType::Fabric::CreateAchievementManager),
      GEMP_BIND(IEventFabric, CreateAnalyticsManager, EventType::Fabric::CreateAnalyticsManager),
      GEMP_BIND(IEventFabric, CreateUpgradeManager, EventType::Fabric::CreateUpdgradeManager),
      GEMP_BIND(IEventFabric, CreateLevelManagerForPreview, EventType::Fabric::CreateLevelManagerForPreview),
      GEMP_BIND(IEventFabric, CreateCharacterManagerForPreview, EventType::Fabric::CreateCharacterManagerForPreview),
  };
};
