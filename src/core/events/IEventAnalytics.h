/*
 * Gathers the handlers for seventeen Analytics values into one interface, with a table that pairs
 * each value with its own method. A listener takes them as a block: a class that leaves even one
 * handler without an override stays abstract and cannot be instantiated. Analytics.Resource is the
 * exception, bound by IAnalyticsResource instead.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

/* Virtual inheritance leaves a class that implements several event interfaces with a single
   IEventBase subobject, so converting it to IEventBase stays unambiguous. */
class IEventAnalytics : public virtual IEventBase {
 public:
  virtual void I_SettingsClick_Analytic(const Payload& data) = 0;
  virtual void I_CustomizeClick_Analytic(const Payload& data) = 0;
  virtual void I_LocationClick_Analytic(const Payload& data) = 0;
  virtual void I_PickSkin_Analytic(const Payload& data) = 0;
  virtual void I_LevelFailContinue_Analytic(const Payload& data) = 0;
  virtual void I_LevelFailTryAgain_Analytic(const Payload& data) = 0;
  virtual void I_UnlockAchievement_Analytic(const Payload& data) = 0;
  virtual void I_UnlockLocations_Analytic(const Payload& data) = 0;
  virtual void I_StartTutorialStage_Analytic(const Payload& data) = 0;
  virtual void I_CompleteTutorialStage_Analytic(const Payload& data) = 0;
  virtual void I_LevelComplete_Analytic(const Payload& data) = 0;
  virtual void I_LevelFail_Analytic(const Payload& data) = 0;
  virtual void I_LevelStart_Analytic(const Payload& data) = 0;
  virtual void I_Upgrade_Analytic(const Payload& data) = 0;
  /* This handler and I_OfflineIncomeCollect lack the _Analytic ending but are bound to Analytics
     values like the rest. */
  virtual void I_LevelCompleteCollect(const Payload& data) = 0;
  virtual void I_OfflineIncomeCollect(const Payload& data) = 0;
  /* Answers UpgradeAD, a value separate from the Upgrade one that I_Upgrade_Analytic answers. */
  virtual void I_Upgrade_AD_Analytic(const Payload& data) = 0;

  /* The array's length and element type are deduced from its entries, so a new handler needs only
     its declaration and one more entry here; declaring it alone would pair it with no value. */
  static constexpr std::array kBindings = {
      GEMP_BIND(IEventAnalytics, I_SettingsClick_Analytic, EventType::Analytics::SettingsClick),
      GEMP_BIND(IEventAnalytics, I_CustomizeClick_Analytic, EventType::Analytics::CustomizeClick),
      GEMP_BIND(IEventAnalytics, I_LocationClick_Analytic, EventType::Analytics::LocationClick),
      GEMP_BIND(IEventAnalytics, I_PickSkin_Analytic, EventType::Analytics::PickSkin),
      GEMP_BIND(IEventAnalytics, I_LevelFailContinue_Analytic, EventType::Analytics::LevelFailContinue),
      GEMP_BIND(IEventAnalytics, I_LevelFailTryAgain_Analytic, EventType::Analytics::LevelFailTryAgain),
      GEMP_BIND(IEventAnalytics, I_UnlockAchievement_Analytic, EventType::Analytics::UnlockAchievement),
      GEMP_BIND(IEventAnalytics, I_UnlockLocations_Analytic, EventType::Analytics::UnlockLocations),
      GEMP_BIND(IEventAnalytics, I_StartTutorialStage_Analytic, EventType::Analytics::StartTutorialStage),
      GEMP_BIND(IEventAnalytics, I_CompleteTutorialStage_Analytic, EventType::Analytics::CompleteTutorialStage),
      GEMP_BIND(IEventAnalytics, I_LevelComplete_Analytic, EventType::Analytics::LevelComplete),
      GEMP_BIND(IEventAnalytics, I_LevelFail_Analytic, EventType::Analytics::LevelFail),
      GEMP_BIND(IEventAnalytics, I_LevelStart_Analytic, EventType::Analytics::LevelStart),
      GEMP_BIND(IEventAnalytics, I_Upgrade_Analytic, EventType::Analytics::Upgrade),
      GEMP_BIND(IEventAnalytics, I_LevelCompleteCollect, EventType::Analytics::LevelCompleteCollect),
      GEMP_BIND(IEventAnalytics, I_OfflineIncomeCollect, EventType::Analytics::OfflineIncomeCollect),
      GEMP_BIND(IEventAnalytics, I_Upgrade_AD_Analytic, EventType::Analytics::UpgradeAD),
  };
};
