#pragma once

#include <cstdint>
#include <string>

#include <optional>

#include "core/BusSubscription.h"
#include "core/events/IADLoaded.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "ui/UiEvent.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class ButtonValue;
namespace Assets::Scripts::Entities::UIComponents {
class ImageColorSwitcher;
}

// The popup after loading that pays what was earned while the game was closed: plainly, or
// multiplied by a rewarded advertisement (waiting behind a spinner until one loads).
class OfflineIncomeView : public engine::Component, public IADLoaded {
 public:
  // Packs of the multiplied collect's colours: a video ready to play, or none yet.
  static constexpr int kAdReadyColors = 0;
  static constexpr int kNoAdColors = 1;

  // Set by the layout.
  engine::Text* AwayText = nullptr;
  engine::Text* CoinsCountText = nullptr;
  engine::Button* CollectButton = nullptr;
  ButtonValue* GetAdButton = nullptr;
  Assets::Scripts::Entities::UIComponents::ImageColorSwitcher* GetAdButtonColor = nullptr;
  engine::Button* GetWithoutAdButton = nullptr;
  engine::GameObject* Loader = nullptr;
  engine::GameObject* WindowLocker = nullptr;
  // How long a multiplied collect waits for a rewarded video before it collects plainly.
  float ADWaitSeconds = 6;

  // Raised by both plain collect buttons.
  UiEvent<> Collect;

  // time in seconds.
  void Open(std::int64_t time, int valueCount, bool ADView);
  void Close();
  void I_ADLoaded(const Payload& data) override;
  // Leaves the bus.
  void Dispose() override;

  bool waitingForAD() const { return _waitingForAD; }
  // "1d 2h 3m" without the parts that are zero; seconds are dropped.
  static std::string AwayTime(std::int64_t seconds);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnGetAdPressed();
  void ShowAdReadiness();
  void RequestAd();
  engine::Routine GiveUpWaitingForAd();
  void StopWaitingForAd();

  bool _waitingForAD = false;
  std::optional<engine::RoutineHandle> _adWait;

  // Last, so the listener leaves the bus before anything it holds goes.
  BusSubscription subscription_;
};
