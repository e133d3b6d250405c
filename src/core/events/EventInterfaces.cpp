/*
 * Gathers the event interfaces into one table and checks it during compilation. Each entry carries
 * a list of methods, and each of those is bound to an event value. EveryValueBoundAtMostOnce walks
 * all these bindings, and the static_assert turns a repeated or undefined value into a build
 * error. EventInterfaces then hands the table out as a read-only span, so its users can rely on a
 * value leading to at most one method.
 */
#include "core/events/EventInterfaces.h"

#include <array>

#include "core/events/IADLoaded.h"
#include "core/events/IAnalyticsResource.h"
#include "core/events/ICollectOfflineIncome.h"
#include "core/events/IEventAD.h"
#include "core/events/IEventAchievementManagerInitializationComplete.h"
#include "core/events/IEventAnalytics.h"
#include "core/events/IEventAnimationLose.h"
#include "core/events/IEventAnimationWin.h"
#include "core/events/IEventAudio.h"
#include "core/events/IEventBotAI.h"
#include "core/events/IEventCamera.h"
#include "core/events/IEventCharacterLevelUp.h"
#include "core/events/IEventCharacterManager.h"
#include "core/events/IEventCharacterRemove.h"
#include "core/events/IEventCustomizeUnlocked.h"
#include "core/events/IEventDestroy.h"
#include "core/events/IEventFabric.h"
#include "core/events/IEventFreeResourceAD.h"
#include "core/events/IEventGame.h"
#include "core/events/IEventGameWin.h"
#include "core/events/IEventGeneration.h"
#include "core/events/IEventHideBanner.h"
#include "core/events/IEventInput.h"
#include "core/events/IEventInputLevelPreview.h"
#include "core/events/IEventInputManager.h"
#include "core/events/IEventJumpScore.h"
#include "core/events/IEventJumpScoreCalculated.h"
#include "core/events/IEventKillScore.h"
#include "core/events/IEventLevel.h"
#include "core/events/IEventLocationUnlocked.h"
#include "core/events/IEventNewAchievement.h"
#include "core/events/IEventPlayer.h"
#include "core/events/IEventScore.h"
#include "core/events/IEventSelectNewCustomize.h"
#include "core/events/IEventSelectNewLocation.h"
#include "core/events/IEventShowBanner.h"
#include "core/events/IEventTableDestroyed.h"
#include "core/events/IEventTutorialAllStageCompleted.h"
#include "core/events/IEventTutorialCheckPoint.h"
#include "core/events/IEventTutorialComplete.h"
#include "core/events/IEventTutorialFail.h"
#include "core/events/IEventTutorialStart.h"
#include "core/events/IEventTutorialWinView.h"
#include "core/events/IEventUI.h"
#include "core/events/IEventWinReward.h"
#include "core/events/IHideLevelPreview.h"
#include "core/events/IOfflineIncome.h"
#include "core/events/ISelectLevelPreview.h"
#include "core/events/IShowHideADBlockScreen.h"
#include "core/events/IShowLevelPreview.h"
#include "core/events/IUpdateResource.h"
#include "core/events/IUpgradeLevelUp.h"
#include "core/events/IUpgradeLevelUpAD.h"
#include "core/events/IUpgradeLevelUpSuccess.h"

namespace {

// The array takes its element type and length from the entries, so a new interface needs its
// include above and one line here, with no count to update. Being constexpr, the table can be read
// by the check below and is ready before any dynamic initialization runs. An interface left out of
// this list is neither checked nor visible to callers of EventInterfaces.
constexpr std::array kEventInterfaces = {
    GEMP_INTERFACE(IEventDestroy),
    GEMP_INTERFACE(IOfflineIncome),
    GEMP_INTERFACE(ICollectOfflineIncome),
    GEMP_INTERFACE(IUpgradeLevelUpSuccess),
    GEMP_INTERFACE(IUpgradeLevelUpAD),
    GEMP_INTERFACE(IUpgradeLevelUp),
    GEMP_INTERFACE(IEventUI),
    GEMP_INTERFACE(IEventInput),
    GEMP_INTERFACE(IEventInputLevelPreview),
    GEMP_INTERFACE(IEventInputManager),
    GEMP_INTERFACE(IEventCharacterRemove),
    GEMP_INTERFACE(IEventCharacterLevelUp),
    GEMP_INTERFACE(IUpdateResource),
    GEMP_INTERFACE(IEventFabric),
    GEMP_INTERFACE(IEventCharacterManager),
    GEMP_INTERFACE(IEventTableDestroyed),
    GEMP_INTERFACE(IEventGame),
    GEMP_INTERFACE(IEventGameWin),
    GEMP_INTERFACE(IEventAchievementManagerInitializationComplete),
    GEMP_INTERFACE(IEventJumpScore),
    GEMP_INTERFACE(IEventKillScore),
    GEMP_INTERFACE(IEventJumpScoreCalculated),
    GEMP_INTERFACE(IEventNewAchievement),
    GEMP_INTERFACE(IEventCustomizeUnlocked),
    GEMP_INTERFACE(IEventSelectNewCustomize),
    GEMP_INTERFACE(IEventLocationUnlocked),
    GEMP_INTERFACE(IEventSelectNewLocation),
    GEMP_INTERFACE(IEventAD),
    GEMP_INTERFACE(IEventShowBanner),
    GEMP_INTERFACE(IEventHideBanner),
    GEMP_INTERFACE(IEventFreeResourceAD),
    GEMP_INTERFACE(IADLoaded),
    GEMP_INTERFACE(IEventWinReward),
    GEMP_INTERFACE(IShowHideADBlockScreen),
    GEMP_INTERFACE(IEventBotAI),
    GEMP_INTERFACE(IEventPlayer),
    GEMP_INTERFACE(IEventScore),
    GEMP_INTERFACE(IEventAnimationLose),
    GEMP_INTERFACE(IEventAnimationWin),
    GEMP_INTERFACE(IEventLevel),
    GEMP_INTERFACE(IShowLevelPreview),
    GEMP_INTERFACE(IHideLevelPreview),
    GEMP_INTERFACE(ISelectLevelPreview),
    GEMP_INTERFACE(IEventCamera),
    GEMP_INTERFACE(IEventAudio),
    GEMP_INTERFACE(IEventTutorialStart),
    GEMP_INTERFACE(IEventTutorialFail),
    GEMP_INTERFACE(IEventTutorialComplete),
    GEMP_INTERFACE(IEventTutorialCheckPoint),
    GEMP_INTERFACE(IEventTutorialAllStageCompleted),
    GEMP_INTERFACE(IEventTutorialWinView),
    GEMP_INTERFACE(IEventAnalytics),
    GEMP_INTERFACE(IAnalyticsResource),
    GEMP_INTERFACE(IEventGeneration),
};

// The catalogue is a one-to-one map from bound methods to event values.
constexpr bool EveryValueBoundAtMostOnce() {
  // One counter per event value, all starting at zero. They are shared by all interfaces in the
  // table, so a value used by two different interfaces is caught as well as one used twice within
  // the same interface.
  std::array<int, kEventValueCount> bindings{};
  for (const EventInterface& eventInterface : kEventInterfaces) {
    for (const EventBinding& binding : eventInterface.methods) {
      const EventValue value = binding.attribute.eventType;
      // IsDefined comes first because || stops there, which keeps an undefined value from being
      // used as an index. The increment happens before the comparison: the first binding of a
      // value gives 1 and passes, a second gives 2 and fails.
      if (!value.IsDefined() || ++bindings[value.Index()] > 1) return false;
    }
  }
  // Values without a binding keep a count of 0 and pass, since the rule is at most one method per
  // value, not exactly one.
  return true;
}
// Also stops the build when a binding's value is not defined, as the function returns false for
// that too.
static_assert(EveryValueBoundAtMostOnce(), "an event value is bound to two interface methods");

}  // namespace

// The span points into the static table, so it stays valid for the whole run and callers need no
// copy.
std::span<const EventInterface> EventInterfaces() { return kEventInterfaces; }
