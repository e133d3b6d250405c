/*
 * Declares the bridge between the game's bus and an AnalyticsClient. Its public handlers implement
 * two event interfaces and mostly delegate to private helpers, which validate the payload and
 * complete one of the id templates below. The component's life sets the order: Awake subscribes
 * and obtains a client, handlers run while the subscription lasts, and OnDestroy ends it through
 * Dispose. The client may belong to the manager or to whoever called Use.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/BusSubscription.h"
#include "core/Upgrade.h"
#include "core/events/IAnalyticsResource.h"
#include "core/events/IEventAnalytics.h"
#include "core/messages/AnalyticsResource_Message.h"
#include "engine/scene/Component.h"
#include "services/AnalyticsClient.h"

// The only component that talks to the analytics service: every Analytics.* event on the bus
// becomes one call with the ids below, which are what the service's dashboards know.
class AnalyticsManager : public engine::Component, public IEventAnalytics, public IAnalyticsResource {
 public:
  // {0} is filled at run time with the stage number, so stage 1 reports "Tutorial:Stage1:Start".
  // Each template has to keep exactly the one placeholder its handler fills.
  static constexpr std::string_view TutorialStageStart = "Tutorial:Stage{0}:Start";
  static constexpr std::string_view TutorialStageComplete = "Tutorial:Stage{0}:Complete";
  static constexpr std::string_view SettingsClick = "UIClicks:Settings:Click";
  static constexpr std::string_view CustomizationClick = "UIClicks:Customization:Click";
  static constexpr std::string_view LocationClick = "UIClicks:Locations:Click";
  static constexpr std::string_view PickSkin = "Customization:PickSkin:{0}";
  static constexpr std::string_view LevelFailContinue = "Level:Fail:Continue";
  static constexpr std::string_view LevelFailTryAgain = "Level:Fail:TryAgain";
  static constexpr std::string_view UnlockLocations = "Unlock:Locations";
  // Inside this class the constant hides the Upgrade enum, so the enum has to be written
  // ::Upgrade. Here {0} takes a name from upgradeSubcategory, not a number.
  static constexpr std::string_view Upgrade = "Upgrade:{0}:Purchase";
  static constexpr std::string_view UpgradeAD = "Upgrade:{0}:AD";
  static constexpr std::string_view LevelCompleteNormal = "LevelComplete:Collect:Normal";
  static constexpr std::string_view LevelCompleteIncreased = "LevelComplete:Collect:Increased";
  static constexpr std::string_view OfflineIncomeCollectNormal = "OfflineIncome:Collect:Normal";
  static constexpr std::string_view OfflineIncomeCollectIncreased = "OfflineIncome:Collect:Increased";
  // The second part of a progression event; the location's name is the first.
  static constexpr std::string_view LevelProgression = "Level_{0}";
  // Sent as the currency of every resource event, whatever the item.
  static constexpr std::string_view Currency = "Money";

  // Fills only the upgrade names; no client exists until Awake.
  AnalyticsManager();

  // The client managers made from now on talk to; nullptr goes back to the local client over
  // the scene's data folder. The caller keeps `client` alive while it is used. Returns the
  // client chosen before.
  static AnalyticsClient* Use(AnalyticsClient* client);

  static std::string_view NameOf(AnalyticsResource_Message::FlowType flow);
  // The item names are sent to the service as they stand, so renaming one splits its history
  // there.
  static std::string_view NameOf(AnalyticsResource_Message::ItemType itemType);
  static std::string_view NameOf(AnalyticsResource_Message::ItemId itemId);

  void I_SettingsClick_Analytic(const Payload& data) override;
  void I_CustomizeClick_Analytic(const Payload& data) override;
  void I_LocationClick_Analytic(const Payload& data) override;
  void I_PickSkin_Analytic(const Payload& data) override;
  void I_LevelFailContinue_Analytic(const Payload& data) override;
  void I_LevelFailTryAgain_Analytic(const Payload& data) override;
  void I_UnlockAchievement_Analytic(const Payload& data) override;
  void I_UnlockLocations_Analytic(const Payload& data) override;
  void I_StartTutorialStage_Analytic(const Payload& data) override;
  void I_CompleteTutorialStage_Analytic(const Payload& data) override;
  void I_LevelComplete_Analytic(const Payload& data) override;
  void I_LevelFail_Analytic(const Payload& data) override;
  void I_LevelStart_Analytic(const Payload& data) override;
  void I_Upgrade_Analytic(const Payload& data) override;
  void I_LevelCompleteCollect(const Payload& data) override;
  void I_OfflineIncomeCollect(const Payload& data) override;
  void I_Upgrade_AD_Analytic(const Payload& data) override;
  void I_AnalyticsResource(const Payload& data) override;

  void Dispose() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Design(std::string_view eventId);
  // For events with a quantity. Like the overload above, it does nothing while there is no client.
  void Design(std::string_view eventId, float value);
  void Progression(AnalyticsClient::ProgressionStatus status, const Payload& data);
  void UpgradeDesign(std::string_view eventTemplate, const Payload& data);
  // A true flag selects `normal`, false selects `increased`; swapping the arguments would silently
  // exchange the two counts.
  void CollectDesign(const Payload& data, std::string_view normal, std::string_view increased);
  void TutorialDesign(std::string_view eventTemplate, const Payload& data);
  AnalyticsClient& client();

  // Turns an upgrade into the middle part of its id. An upgrade missing here is logged and not
  // sent, so a new enumerator needs an entry.
  std::map<::Upgrade, std::string> upgradeSubcategory;
  // Filled only when Awake finds no client chosen through Use; otherwise it stays null.
  std::unique_ptr<AnalyticsClient> ownClient_;
  // Points at ownClient_ or at the chosen client, and is null before Awake. It never owns.
  AnalyticsClient* client_ = nullptr;

  // Last, so the listener leaves the bus before anything it holds goes.
  BusSubscription subscription_;
};
