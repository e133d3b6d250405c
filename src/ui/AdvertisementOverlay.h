#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "services/LocalAdvertisingProvider.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// The local provider's full-screen advertisement as the player sees it. The provider only
// knows that an advertisement is up and how long it has left; this puts that on a panel each
// frame and lets the panel's close button end it, so the provider stays free of widgets.
// Stand it on an object that stays active: the panel it shows and hides is its own child.
class AdvertisementOverlay : public engine::Component {
 public:
  // Set by the layout.
  engine::GameObject* Panel = nullptr;
  engine::Text* TitleText = nullptr;      // "AD", or "Test ad" in test mode
  engine::Text* KindText = nullptr;       // what kind of advertisement runs
  engine::Text* CountdownText = nullptr;
  engine::Button* CloseButton = nullptr;
  engine::Image* CloseImage = nullptr;    // dimmed while closing would forfeit the reward
  engine::Color CloseReadyColor = engine::Color::White();
  engine::Color CloseEarlyColor{1, 1, 1, 0.45f};

  // Not owned; nullptr keeps the panel hidden.
  void SetProvider(LocalAdvertisingProvider* provider) { provider_ = provider; }

  static std::string TitleFor(const LocalAdvertisingProvider::Overlay& overlay);
  static std::string KindFor(const LocalAdvertisingProvider::Overlay& overlay);
  static std::string CountdownFor(const LocalAdvertisingProvider::Overlay& overlay);

 protected:
  void Start() override;
  void Update() override;

 private:
  void Close();
  void Mirror();
  void Show(const LocalAdvertisingProvider::Overlay& overlay);

  LocalAdvertisingProvider* provider_ = nullptr;
};
