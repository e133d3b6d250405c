#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/BusSubscription.h"
#include "core/GameSession.h"
#include "core/Payload.h"
#include "core/events/IEventAD.h"
#include "core/events/IEventHideBanner.h"
#include "core/events/IEventShowBanner.h"
#include "core/messages/ADType.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "services/AdvertisingListener.h"
#include "services/AdvertisingProvider.h"

// Stands between the game and the advertising SDK. Requests come as AD.Watch with the events
// to emit when the advertisement ends; exactly one of them goes out, on the game thread, once
// the outcome is known. While an advertisement is up the music is paused and the screen is
// blocked. SDK callbacks may come from other threads, so they only raise flags that the
// per-frame update consumes.
class ADManager : public engine::Component,
                  public IEventAD,
                  public IEventShowBanner,
                  public IEventHideBanner,
                  private AdvertisingListener {
 public:
  // The build's application key: DICEHOP_AD_APP_KEY when the build defines it.
  static std::string_view DefaultAppKey();
  // Longest wait, in game seconds, for the SDK to report the advertisement on screen.
  static constexpr float kShowWatchdogSeconds = 2;

  std::string appKey{DefaultAppKey()};
  bool IsTesting = false;
  bool EnableInEditor = false;  // kept for the scene's sake; changes nothing

  ~ADManager() override;

  // Before the component starts. Without a provider nothing ever loads.
  void SetProvider(std::unique_ptr<AdvertisingProvider> provider);
  AdvertisingProvider* provider() const { return provider_.get(); }

  // True from a show request until its outcome has been handled.
  static bool WatchingNow() { return state().watchingNow_; }
  // The running game's advertising flags and its manager.
  struct State {
    // Set while an advertisement is being put on screen, until the manager's next frame.
    bool ScreenBlocked = false;
    bool watchingNow_ = false;
    ADManager* current_ = nullptr;
  };
  static State& state() { return GameSession::Get<State>(); }
  static bool& ScreenBlocked() { return state().ScreenBlocked; }

  // Of the manager in the scene; false when there is none.
  static bool IsInterstitialAdvAvailable();
  static bool IsRewardAdvAvailable();

  // IEventAD
  void WatchAD(const Payload& data) override;
  // IEventShowBanner
  void ShowBanner(const Payload& data) override;
  // IEventHideBanner
  void HideBanner(const Payload& data) override;

  void Dispose() override;

  static AdvertisingProvider::Kinds KindsOf(ADType type);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  void ShowAD(AdvertisingProvider::Kinds kinds, std::function<void()> onEnd, std::function<void()> onFail);
  void Leave();
  void FinishWatch();
  void FinishFailWatch();
  void EndWatching();
  void LowerBlocker();
  engine::Routine ShowFailWatchdog();
  void StopWatchdog();
  bool IsLoaded(AdvertisingProvider::Kinds kinds) const;

  // AdvertisingListener: flags only, never game work.
  void OnInterstitialShown() override;
  void OnRewardedVideoShown() override;
  void OnNonSkippableShown() override;
  void OnInterstitialClosed() override;
  void OnNonSkippableClosed() override;
  void OnRewardedVideoClosed(bool finished) override;
  void OnRewardedVideoLoaded() override;

  engine::RoutineHandle _adShowFail;
  static bool& watchingNow_() { return state().watchingNow_; }
  bool _isBlockedNow = false;
  std::function<void()> _onAdEndCallBack;
  std::function<void()> _onAdFailCallBack;
  bool _isBackGroundMusicEnabled = false;
  std::atomic<bool> _adWatchFinished{false};
  std::atomic<bool> _adWatchFailed{false};
  // The shown callback cannot stop a routine from another thread; the update does it.
  std::atomic<bool> _adShown{false};
  // The announcement goes out on the game thread too.
  std::atomic<bool> _rewardedLoaded{false};

  std::unique_ptr<AdvertisingProvider> provider_;
  static ADManager*& current_() { return state().current_; }

  // Last, so the listener leaves the bus before anything it holds goes.
  BusSubscription subscription_;
};
