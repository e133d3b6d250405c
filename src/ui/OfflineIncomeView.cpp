/*
 * Shows the income earned while away and settles how it is paid. Open fills in the texts and picks
 * either the plain button or the advertisement pair. Both plain buttons raise Collect, while the
 * advertisement button requests a video at once or starts a timed wait. That wait ends in one of
 * three ways: a rewarded video loads, the time runs out, or the popup closes.
 */
#include "ui/OfflineIncomeView.h"

#include <fmt/format.h>

#include "core/GEMP.h"
#include "core/UIExtensions.h"
#include "core/messages/ADLoaded_Message.h"
#include "core/messages/AD_Message.h"
#include "core/messages/CollectOfflineIncome_Message.h"
#include "data/DataManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/ADManager.h"
#include "ui/ButtonValue.h"
#include "ui/ImageColorSwitcher.h"

void OfflineIncomeView::Awake() {
  if (CollectButton) UIExtensions::AddOnClick(*CollectButton, [this] { Collect.Raise(); });
  if (GetWithoutAdButton) UIExtensions::AddOnClick(*GetWithoutAdButton, [this] { Collect.Raise(); });
  if (GetAdButton) {
    GetAdButton->AddOnClick([this] { OnGetAdPressed(); });
    GetAdButton->SetValue(fmt::format("x{0}", DataManager::BaseData().AD_OfflineIncomeRatio));
  }
  subscription_.Subscribe(this);
}

void OfflineIncomeView::OnDestroy() { Dispose(); }

void OfflineIncomeView::Dispose() { subscription_.Cancel(); }

// Each part is the remainder after the larger unit: 93780 seconds give 1 day, 26 % 24 = 2 hours
// and 1563 % 60 = 3 minutes, so "1d 2h 3m". Under a minute the result is empty.
std::string OfflineIncomeView::AwayTime(std::int64_t seconds) {
  const std::int64_t days = seconds / 86400;
  const std::int64_t hours = seconds / 3600 % 24;
  const std::int64_t minutes = seconds / 60 % 60;
  std::string away;
  if (days != 0) away += fmt::format("{0}d ", days);
  if (hours != 0) away += fmt::format("{0}h ", hours);
  if (minutes != 0) away += fmt::format("{0}m", minutes);
  return away;
}

void OfflineIncomeView::Open(std::int64_t time, int valueCount, bool ADView) {
  gameObject().SetActive(true);
  if (CoinsCountText) CoinsCountText->text = fmt::format("+{0}", valueCount);
  if (AwayText) AwayText->text = fmt::format("You were away for {0}", AwayTime(time));
  if (CollectButton) UIExtensions::Show(&CollectButton->gameObject(), !ADView);
  if (GetAdButton) UIExtensions::Show(&GetAdButton->gameObject(), ADView);
  if (GetWithoutAdButton) UIExtensions::Show(&GetWithoutAdButton->gameObject(), ADView);
  ShowAdReadiness();
}

// Without a video to play the multiplied collect can only wait, and looks it.
void OfflineIncomeView::ShowAdReadiness() {
  if (GetAdButtonColor) GetAdButtonColor->SetColor(ADManager::IsRewardAdvAvailable() ? kAdReadyColors : kNoAdColors);
}

void OfflineIncomeView::Close() {
  // Ends the wait first, so that its timer cannot raise Collect after the popup has closed.
  StopWaitingForAd();
  gameObject().SetActive(false);
}

void OfflineIncomeView::OnGetAdPressed() {
  if (ADManager::IsRewardAdvAvailable()) {
    RequestAd();
    return;
  }
  // I_ADLoaded reads this flag to tell a video the player is waiting for from one that merely
  // became ready.
  _waitingForAD = true;
  UIExtensions::Show(Loader, true);
  UIExtensions::Show(WindowLocker, true);
  _adWait = StartRoutine(GiveUpWaitingForAd());
}

void OfflineIncomeView::I_ADLoaded(const Payload& data) {
  const auto* loaded = data.Record<ADLoaded_Message>();
  if (!loaded || loaded->ADType != ADType::Rewarded) return;
  // The button's colours follow every rewarded load, even when nobody pressed it.
  ShowAdReadiness();
  if (!_waitingForAD) return;
  StopWaitingForAd();
  RequestAd();
}

// Offline, no video ever loads: the lock would stay up for the session and the income be lost
// at the next quit. After a while the wait ends as a failed video does, with the plain amount.
engine::Routine OfflineIncomeView::GiveUpWaitingForAd() {
  co_await engine::WaitForSeconds{ADWaitSeconds};
  // The handle is dropped before StopWaitingForAd, which would otherwise stop the very routine
  // that is running here.
  _adWait.reset();
  StopWaitingForAd();
  UIExtensions::Show(Loader, false);
  UIExtensions::Show(WindowLocker, false);
  Collect.Raise();
}

void OfflineIncomeView::StopWaitingForAd() {
  _waitingForAD = false;
  if (_adWait) StopRoutine(*_adWait);
  _adWait.reset();
}

// A failed advertisement still pays the plain amount, so the popup never leaves empty-handed.
void OfflineIncomeView::RequestAd() {
  // Both outcomes travel with the request: the first carries the configured ratio, the second a
  // ratio of 1.
  GEMPMessage outcome(EventType::Upgrade::CollectOfflineIncome, EventType::Upgrade::CollectOfflineIncome,
                      CollectOfflineIncome_Message(DataManager::BaseData().AD_OfflineIncomeRatio),
                      CollectOfflineIncome_Message(1));
  GEMP::Emit(EventType::AD::Watch, AD_Message(outcome, ADType::Rewarded));
}
