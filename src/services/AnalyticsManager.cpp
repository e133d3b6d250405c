/*
 * Translates bus events into calls on one analytics client. A handler reads its payload, a shared
 * helper checks it and builds the event id, and Design, Progression or I_AnalyticsResource passes
 * the result on. Awake has to choose and initialise the client first; until then client_ is null
 * and events are quietly skipped. A payload of the wrong kind is logged through Absorb and goes no
 * further, so a bad emitter costs one event and not the game.
 */
#include "services/AnalyticsManager.h"

#include <fmt/format.h>

#include "core/GEMP.h"
#include "core/LogSystem.h"
#include "core/messages/EventAnalytics_Message.h"
#include "core/messages/UpgradeAnalytics_Message.h"
#include "engine/core/Console.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "services/AnalyticsLocalClient.h"

namespace {

using Flow = AnalyticsResource_Message::FlowType;
using ItemType = AnalyticsResource_Message::ItemType;
using ItemId = AnalyticsResource_Message::ItemId;
using Status = AnalyticsClient::ProgressionStatus;

// Shared by all managers and not owned. It is read only in Awake, so a change does not reach a
// manager that is already awake.
AnalyticsClient* chosenClient = nullptr;

// Returns void so that a handler can log and leave in one statement, as in "return Absorb(...)".
void Absorb(std::string_view what) {
  LogSystem::Log(fmt::format("AnalyticsManager: {}", what), LogSystem::LogImportance::important,
                 LogSystem::NotificationType::Warning);
}

std::string Fill(std::string_view eventTemplate, const auto& value) {
  // The template arrives as a parameter, so fmt cannot check it at compile time; a malformed one
  // throws when the event is sent. PickSkin with the value 7 gives "Customization:PickSkin:7".
  return fmt::format(fmt::runtime(eventTemplate), value);
}

std::string LocationNameWithoutSpaces(std::string name) {
  // Works on its own copy, leaving the message's name untouched: "Old Town" becomes "OldTown".
  // Other whitespace stays.
  std::erase(name, ' ');
  return name;
}

}  // namespace

AnalyticsManager::AnalyticsManager()
    : upgradeSubcategory{{::Upgrade::OfflineIncome, "OfflineIncome"},
                         {::Upgrade::BuffTime, "BuffDuration"},
                         {::Upgrade::Level, "LevelUpRate"}} {}

AnalyticsClient* AnalyticsManager::Use(AnalyticsClient* client) {
  // Handing back the previous choice lets a caller put it back when it is done.
  AnalyticsClient* previous = chosenClient;
  chosenClient = client;
  return previous;
}

std::string_view AnalyticsManager::NameOf(Flow flow) {
  switch (flow) {
    case Flow::Undefined: return "Undefined";
    case Flow::Source: return "Source";
    case Flow::Sink: return "Sink";
  }
  // Reached only by a value outside the enumerators, which a cast can produce; the name is then
  // still a valid string.
  return "Undefined";
}

std::string_view AnalyticsManager::NameOf(ItemType itemType) {
  switch (itemType) {
    case ItemType::Customize: return "Customize";
    case ItemType::Upgrade: return "Upgrade";
    case ItemType::Reward: return "Reward";
    case ItemType::MainScreen: return "MainScreen";
  }
  // ItemType has no case called Undefined here, so this text in the data means an unlisted value.
  return "Undefined";
}

std::string_view AnalyticsManager::NameOf(ItemId itemId) {
  switch (itemId) {
    case ItemId::RandomSkin: return "RandomSkin";
    case ItemId::BuffDuration: return "BuffDuration";
    case ItemId::LevelUpRate: return "LevelUpRate";
    case ItemId::OfflineIncome: return "OfflineIncome";
    case ItemId::Walkthrough: return "Walkthrough";
    case ItemId::AD: return "AD";
  }
  return "Undefined";
}

// Registered before the service is initialised, as at start nothing can emit in between.
void AnalyticsManager::Awake() {
  subscription_.Subscribe(this);
  if (chosenClient) {
    client_ = chosenClient;
  } else {
    // Without a platform the path is empty, and the local client then keeps its lines in memory.
    const engine::Platform* platform = scene().platform();
    ownClient_ = std::make_unique<AnalyticsLocalClient>(platform ? platform->persistentDataPath()
                                                                 : std::filesystem::path());
    // client_ is a plain pointer in both cases; only ownClient_ decides what is deleted with the
    // manager.
    client_ = ownClient_.get();
  }
  // Must precede the first event, since the local client drops anything sent earlier.
  client_->Initialize();
}

void AnalyticsManager::OnDestroy() { Dispose(); }

// Stops the events but keeps client_, so the pointer still has to be valid if a handler is called
// directly.
void AnalyticsManager::Dispose() { subscription_.Cancel(); }

// Dereferences without a check, so each caller tests client_ first; a new caller has to do the
// same.
AnalyticsClient& AnalyticsManager::client() { return *client_; }

void AnalyticsManager::Design(std::string_view eventId) {
  // nullopt leaves the value out of the event altogether, which differs from sending 0.
  if (client_) client().DesignEvent(eventId, std::nullopt);
}

void AnalyticsManager::Design(std::string_view eventId, float value) {
  if (client_) client().DesignEvent(eventId, value);
}

void AnalyticsManager::I_SettingsClick_Analytic(const Payload&) { Design(SettingsClick); }

void AnalyticsManager::I_CustomizeClick_Analytic(const Payload&) { Design(CustomizationClick); }

void AnalyticsManager::I_LocationClick_Analytic(const Payload&) { Design(LocationClick); }

void AnalyticsManager::I_PickSkin_Analytic(const Payload& data) {
  const auto* message = data.Record<EventAnalytics_Message>();
  if (!message) return Absorb("a skin pick carries no analytics message");
  Design(Fill(PickSkin, message->SkinId));
}

void AnalyticsManager::I_LevelFailContinue_Analytic(const Payload&) { Design(LevelFailContinue); }

void AnalyticsManager::I_LevelFailTryAgain_Analytic(const Payload&) { Design(LevelFailTryAgain); }

void AnalyticsManager::I_UnlockAchievement_Analytic(const Payload&) {}

void AnalyticsManager::I_UnlockLocations_Analytic(const Payload& data) {
  const auto* message = data.Record<EventAnalytics_Message>();
  if (!message) return Absorb("a location unlock carries no analytics message");
  // The location travels as the event's value, not in its id: location 3 sends "Unlock:Locations"
  // with 3.0, so all locations share one id.
  Design(UnlockLocations, static_cast<float>(message->LocationId));
}

void AnalyticsManager::TutorialDesign(std::string_view eventTemplate, const Payload& data) {
  // Both stage handlers come through here and differ only in the template; stage 2 gives
  // "Tutorial:Stage2:Start" or "Tutorial:Stage2:Complete".
  const auto* message = data.Record<EventAnalytics_Message>();
  if (!message) return Absorb("a tutorial stage event carries no analytics message");
  Design(Fill(eventTemplate, message->TutorialStage));
}

void AnalyticsManager::I_StartTutorialStage_Analytic(const Payload& data) { TutorialDesign(TutorialStageStart, data); }

void AnalyticsManager::I_CompleteTutorialStage_Analytic(const Payload& data) {
  TutorialDesign(TutorialStageComplete, data);
}

void AnalyticsManager::Progression(Status status, const Payload& data) {
  const auto* message = data.Record<EventAnalytics_Message>();
  if (!message) return Absorb("a level event carries no analytics message");
  if (!client_) return;
  // The location is the first part and the level the second: "Old Town" at progress 4 is sent as
  // "OldTown" and "Level_4".
  client().ProgressionEvent(status, LocationNameWithoutSpaces(message->LocationName),
                            Fill(LevelProgression, message->LocationProgress));
}

void AnalyticsManager::I_LevelStart_Analytic(const Payload& data) { Progression(Status::Start, data); }

void AnalyticsManager::I_LevelComplete_Analytic(const Payload& data) { Progression(Status::Complete, data); }

void AnalyticsManager::I_LevelFail_Analytic(const Payload& data) { Progression(Status::Fail, data); }

void AnalyticsManager::UpgradeDesign(std::string_view eventTemplate, const Payload& data) {
  const auto* message = data.Record<UpgradeAnalytics_Message>();
  if (!message) return Absorb("an upgrade event carries no upgrade message");
  // find is used because operator[] would insert an empty name for an unknown upgrade and send an
  // id with a blank part.
  const auto subcategory = upgradeSubcategory.find(message->UpgradeType);
  if (subcategory == upgradeSubcategory.end()) return Absorb("an upgrade event names no known upgrade");
  // A BuffTime purchase worth 5 becomes "Upgrade:BuffDuration:Purchase" with the value 5.0.
  Design(Fill(eventTemplate, subcategory->second), static_cast<float>(message->UpgradeValue));
}

void AnalyticsManager::I_Upgrade_Analytic(const Payload& data) { UpgradeDesign(Upgrade, data); }

void AnalyticsManager::I_Upgrade_AD_Analytic(const Payload& data) { UpgradeDesign(UpgradeAD, data); }

// true is the plain collect, false the one multiplied after an advertisement.
void AnalyticsManager::CollectDesign(const Payload& data, std::string_view normal, std::string_view increased) {
  // The type is tested before As reads it, so a payload without a bool is logged instead of being
  // taken for either kind of collect.
  if (!data.Is<bool>()) return Absorb("a collect event carries no flag");
  Design(data.As<bool>() ? normal : increased);
}

void AnalyticsManager::I_LevelCompleteCollect(const Payload& data) {
  CollectDesign(data, LevelCompleteNormal, LevelCompleteIncreased);
}

void AnalyticsManager::I_OfflineIncomeCollect(const Payload& data) {
  CollectDesign(data, OfflineIncomeCollectNormal, OfflineIncomeCollectIncreased);
}

void AnalyticsManager::I_AnalyticsResource(const Payload& data) {
  const auto* message = data.Record<AnalyticsResource_Message>();
  if (!message) return Absorb("a resource event carries no resource message");
  // Direction is carried by the flow, so the amount has to be positive; zero and negative amounts
  // are reported with all their fields and dropped. This test comes before the flow test, so an
  // event wrong in both is reported for its amount.
  if (message->Amount <= 0) {
    engine::Console::Error(fmt::format("Can't send analytics resource: FlowType: {0}, Amount: {1}, TypeValue: {2}, "
                                       "IdValue: {3}",
                                       NameOf(message->FlowTypeValue), message->Amount, NameOf(message->ItemTypeValue),
                                       NameOf(message->ItemIdValue)));
    return;
  }
  // Undefined has no flow at the service; counting it as a gain would skew the balance.
  if (message->FlowTypeValue == Flow::Undefined) return Absorb("a resource event names no flow");
  if (!client_) return;
  using ServiceFlow = AnalyticsClient::ResourceFlow;
  // Undefined has already returned above, which is why anything other than Source can be taken as
  // Sink.
  const ServiceFlow flow = message->FlowTypeValue == Flow::Source ? ServiceFlow::Source : ServiceFlow::Sink;
  client().ResourceEvent(flow, Currency, message->Amount, NameOf(message->ItemTypeValue), NameOf(message->ItemIdValue));
}
