#include "services/ADManager.h"

#include <memory>
#include <utility>

#include "core/GEMP.h"
#include "core/GEMPMessage.h"
#include "core/LogSystem.h"
#include "core/messages/ADLoaded_Message.h"
#include "core/messages/AD_Message.h"
#include "core/messages/ShowHideADBlockScreen_Message.h"
#include "data/DataManager.h"
#include "engine/scene/Scene.h"
#include "services/AudioManager.h"

// A build setting (the DICEHOP_AD_APP_KEY cache variable), never a literal of the code.
#ifndef DICEHOP_AD_APP_KEY
#error "DICEHOP_AD_APP_KEY comes from the build (src/CMakeLists.txt)"
#endif

namespace {

constexpr AdvertisingProvider::Kinds kInitialisedKinds =
    AdvertisingProvider::kInterstitial | AdvertisingProvider::kBanner | AdvertisingProvider::kRewardedVideo;

void EmitBlockScreen(bool isActive) {
  GEMP::Emit(EventType::AD::ShowBlockScreen, ShowHideADBlockScreen_Message(isActive));
}

}  // namespace

std::string_view ADManager::DefaultAppKey() { return DICEHOP_AD_APP_KEY; }

ADManager::~ADManager() {
  Dispose();
  Leave();
}

// A game that is gone shows no advertisement: a later game must not start out blocked.
void ADManager::Leave() {
  if (current_() != this) return;
  current_() = nullptr;
  watchingNow_() = false;
  ScreenBlocked() = false;
}

void ADManager::SetProvider(std::unique_ptr<AdvertisingProvider> provider) {
  if (provider_) provider_->SetListener(nullptr);
  provider_ = std::move(provider);
}

bool ADManager::IsInterstitialAdvAvailable() {
  return current_() && current_()->IsLoaded(AdvertisingProvider::kInterstitial);
}

bool ADManager::IsRewardAdvAvailable() { return current_() && current_()->IsLoaded(AdvertisingProvider::kRewardedVideo); }

AdvertisingProvider::Kinds ADManager::KindsOf(ADType type) {
  switch (type) {
    case ADType::Rewarded:
      return AdvertisingProvider::kRewardedVideo;
    case ADType::Interstitial:
      return AdvertisingProvider::kInterstitial;
    case ADType::NonSkippable:
      return AdvertisingProvider::kNone;
  }
  return AdvertisingProvider::kNone;
}

// Both actions share one copy of the message, so at most one of its events ever goes out.
void ADManager::WatchAD(const Payload& data) {
  const auto* request = data.Record<AD_Message>();
  if (!request) {
    LogSystem::Log("ADManager: AD.Watch without an AD_Message", LogSystem::LogImportance::important,
                   LogSystem::NotificationType::Error);
    return;
  }
  auto message = std::make_shared<GEMPMessage>(request->GEMPMess);
  ShowAD(
      KindsOf(request->ADType), [message] { message->EmitCompleteEvent(); }, [message] { message->EmitFailEvent(); });
}

void ADManager::ShowBanner(const Payload&) {
  if (provider_) provider_->Show(AdvertisingProvider::kBanner);
}

void ADManager::HideBanner(const Payload&) {
  if (provider_) provider_->Hide(AdvertisingProvider::kBanner);
}

void ADManager::Dispose() {
  if (provider_) provider_->SetListener(nullptr);
  subscription_.Cancel();
}

// The flags are process-wide; a new scene starts them afresh.
void ADManager::Awake() {
  current_() = this;
  watchingNow_() = false;
  ScreenBlocked() = false;
}

void ADManager::Start() {
  if (provider_) {
    provider_->SetLogLevel(AdvertisingProvider::LogLevel::verbose);
    provider_->SetTesting(IsTesting);
    provider_->Initialize(appKey, kInitialisedKinds, false);
    provider_->SetListener(this);
  } else {
    LogSystem::Log("ADManager: no advertising provider; every request fails", LogSystem::LogImportance::important,
                   LogSystem::NotificationType::Warning);
  }
  subscription_.Subscribe(this);
}

// A late outcome of a request already handled (an SDK callback after the watchdog) has no
// request to end, and must not end the next one.
void ADManager::Update() {
  if (provider_) provider_->Advance(time().deltaTime);
  if (_adShown.exchange(false)) StopWatchdog();
  if (_rewardedLoaded.exchange(false)) GEMP::Emit(EventType::AD::ADLoaded, ADLoaded_Message(ADType::Rewarded));
  if (_adWatchFinished.exchange(false)) {
    if (_isBlockedNow) FinishWatch();
    EndWatching();
  }
  if (_adWatchFailed.exchange(false)) {
    if (_isBlockedNow) FinishFailWatch();
    EndWatching();
  }
  if (ScreenBlocked()) ScreenBlocked() = false;
}

void ADManager::OnDestroy() {
  Dispose();
  Leave();
}

// The music is paused for the advertisement; what is saved is the player's choice before it.
void ADManager::OnApplicationPause(bool paused) {
  if (!paused || !_isBlockedNow) return;
  DataManager::GameSettings().EnableMusic = _isBackGroundMusicEnabled;
  DataManager::SaveGameSettings();
}

void ADManager::ShowAD(AdvertisingProvider::Kinds kinds, std::function<void()> onEnd, std::function<void()> onFail) {
  watchingNow_() = true;
  if (_isBlockedNow) return;
  _isBlockedNow = true;
  _isBackGroundMusicEnabled = AudioManager::IsMusicEnabled();
  _onAdEndCallBack = std::move(onEnd);
  _onAdFailCallBack = std::move(onFail);
  _adShown = false;
  if (!IsLoaded(kinds)) {
    _adWatchFailed = true;
    return;
  }
  GEMP::Emit(EventType::Audio::PauseBackgroundMusic);
  EmitBlockScreen(true);
  ScreenBlocked() = true;
  provider_->Show(kinds);
  StopWatchdog();
  _adShowFail = StartRoutine(ShowFailWatchdog());
}

// The action is taken out first: what it emits may start the next request.
void ADManager::FinishWatch() {
  StopWatchdog();
  LowerBlocker();
  ScreenBlocked() = false;
  _isBlockedNow = false;
  std::function<void()> onEnd = std::exchange(_onAdEndCallBack, nullptr);
  _onAdFailCallBack = nullptr;
  if (onEnd) onEnd();
}

// Still blocked while the failure action runs, so a request made from it is dropped.
void ADManager::FinishFailWatch() {
  StopWatchdog();
  LowerBlocker();
  std::function<void()> onFail = std::exchange(_onAdFailCallBack, nullptr);
  _onAdEndCallBack = nullptr;
  if (onFail) onFail();
  _isBlockedNow = false;
}

// A request started by a completion action is still being watched.
void ADManager::EndWatching() {
  if (!_isBlockedNow) watchingNow_() = false;
}

void ADManager::LowerBlocker() {
  if (_isBackGroundMusicEnabled) GEMP::Emit(EventType::Audio::PlayBackgroundMusic);
  EmitBlockScreen(false);
}

engine::Routine ADManager::ShowFailWatchdog() {
  co_await engine::WaitForSeconds{kShowWatchdogSeconds};
  _adWatchFailed = true;
}

void ADManager::StopWatchdog() {
  if (!_adShowFail) return;
  StopRoutine(_adShowFail);
  _adShowFail = {};
}

bool ADManager::IsLoaded(AdvertisingProvider::Kinds kinds) const { return provider_ && provider_->IsLoaded(kinds); }

void ADManager::OnInterstitialShown() { _adShown = true; }

void ADManager::OnRewardedVideoShown() { _adShown = true; }

void ADManager::OnNonSkippableShown() { _adShown = true; }

void ADManager::OnInterstitialClosed() { _adWatchFinished = true; }

void ADManager::OnNonSkippableClosed() { _adWatchFinished = true; }

// A video left before its end pays nothing.
void ADManager::OnRewardedVideoClosed(bool finished) {
  if (finished) {
    _adWatchFinished = true;
  } else {
    _adWatchFailed = true;
  }
}

void ADManager::OnRewardedVideoLoaded() { _rewardedLoaded = true; }
