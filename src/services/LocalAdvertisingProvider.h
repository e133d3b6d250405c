#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/AdvertisingProvider.h"

// An advertising provider that needs no network: advertisements "load" by a mode, and showing
// one raises a full-screen overlay with a countdown and a close button that the window draws
// and the headless runner presses. Callbacks are queued and delivered at the next Advance, as
// an SDK answers later than the call that caused them.
class LocalAdvertisingProvider : public AdvertisingProvider {
 public:
  // ready: every kind is loaded at once (and again at once after a show); none: nothing ever
  // loads (no fill); slow: each kind loads loadDelay seconds after start and after each show.
  enum class Mode { ready, none, slow };

  struct Settings {
    Mode mode = Mode::none;
    float loadDelay = 3;           // seconds of game time, slow mode only
    float rewardedLength = 5;      // a rewarded video counts down this long before it is finished
    float interstitialLength = 3;  // the interstitial's countdown; closing it is always allowed
  };

  // The advertisement on screen.
  struct Overlay {
    Kinds kind = kNone;  // kInterstitial or kRewardedVideo
    float secondsLeft = 0;
    bool testing = false;  // drawn with a test label
  };

  explicit LocalAdvertisingProvider(Settings settings);

  // "ready", "none" or "slow"; nullopt for anything else.
  static std::optional<Mode> ParseMode(std::string_view text);
  // A provider in that mode with the default timings; nullptr for an unknown mode.
  static std::unique_ptr<LocalAdvertisingProvider> Create(std::string_view mode);
  static std::string_view ModeName(Mode mode);

  void SetLogLevel(LogLevel level) override;
  void SetTesting(bool testing) override;
  void Initialize(std::string_view appKey, Kinds kinds, bool consentGiven) override;
  void SetListener(AdvertisingListener* listener) override;
  bool IsLoaded(Kinds kinds) const override;
  bool Show(Kinds kinds) override;
  void Hide(Kinds kinds) override;
  void Advance(float deltaSeconds) override;

  const std::optional<Overlay>& overlay() const { return overlay_; }
  // The overlay's close button. A rewarded video closed before its countdown ran out reports
  // closed without finishing; nothing happens when no overlay is up.
  void Close();
  bool bannerVisible() const;

  const Settings& settings() const { return settings_; }
  bool initialized() const { return initialized_; }
  const std::string& appKey() const { return appKey_; }
  bool testing() const { return testing_; }

 private:
  using Callback = void (*)(AdvertisingListener&);

  // One loadable kind: interstitial, banner or rewarded video.
  struct Slot {
    Kinds kind = kNone;
    bool enabled = false;  // named at initialisation
    bool loaded = false;
    std::optional<float> loadIn;  // seconds until loaded, while loading
  };

  static bool IsValidAppKey(std::string_view key);
  Slot& SlotOf(Kinds kind);
  const Slot& SlotOf(Kinds kind) const;
  void StartLoading(Slot& slot);
  void FinishLoading(Slot& slot);
  void AdvanceLoading(float deltaSeconds);
  void AdvanceOverlay(float deltaSeconds);
  void ShowFullScreen(Slot& slot, float length, Callback shown);
  void Queue(Callback callback, std::string_view what);
  void Deliver();

  Settings settings_;
  AdvertisingListener* listener_ = nullptr;
  LogLevel logLevel_ = LogLevel::none;
  bool testing_ = false;
  bool initialized_ = false;
  std::string appKey_;
  std::array<Slot, 3> slots_;
  bool bannerRequested_ = false;
  std::optional<Overlay> overlay_;
  bool rewardedFinished_ = false;
  std::vector<Callback> pending_;
  std::vector<Callback> delivering_;
};
