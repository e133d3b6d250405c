#pragma once

#include <cstdint>
#include <string_view>

class AdvertisingListener;

// The advertising SDK as the game uses it. Kinds are bit sets, so one call can ask about
// several; the empty set names nothing and is never loaded.
class AdvertisingProvider {
 public:
  using Kinds = std::uint32_t;
  static constexpr Kinds kNone = 0;
  static constexpr Kinds kInterstitial = 1u << 0;
  static constexpr Kinds kBanner = 1u << 1;
  static constexpr Kinds kRewardedVideo = 1u << 2;

  enum class LogLevel : std::int32_t { none = 0, debug = 1, verbose = 2 };

  virtual ~AdvertisingProvider() = default;

  virtual void SetLogLevel(LogLevel level) = 0;
  virtual void SetTesting(bool testing) = 0;
  // Loads start on their own afterwards, for the given kinds only.
  virtual void Initialize(std::string_view appKey, Kinds kinds, bool consentGiven) = 0;
  // Not owned; nullptr stops the callbacks.
  virtual void SetListener(AdvertisingListener* listener) = 0;

  // True when an advertisement of one of the kinds can be shown now.
  virtual bool IsLoaded(Kinds kinds) const = 0;
  // False when nothing of the kinds could be put on screen.
  virtual bool Show(Kinds kinds) = 0;
  virtual void Hide(Kinds kinds) = 0;

  // One frame of game time, for a provider that lives on the game thread; an SDK that runs on
  // its own threads has nothing to do here.
  virtual void Advance(float /*deltaSeconds*/) {}

 protected:
  AdvertisingProvider() = default;
  AdvertisingProvider(const AdvertisingProvider&) = default;
  AdvertisingProvider& operator=(const AdvertisingProvider&) = default;
};
