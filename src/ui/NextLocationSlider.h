#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Slider;
class Text;
struct Sprite;
}  // namespace engine

namespace Assets::Scripts::UI::Components {

// The win screen's bar: levels of this location done out of what the next location needs,
// with the level just won animated in.
class NextLocationSlider : public engine::Component {
 public:
  static constexpr float kFillPerSecond = 0.1f;
  static constexpr float kPulseScale = 1.4f;
  static constexpr float kPulseSeconds = 0.5f;

  // Set by the layout.
  engine::Text* LocationTitle = nullptr;
  engine::Slider* LocationSlider = nullptr;
  engine::Image* LocationIcon = nullptr;
  engine::Text* NaveCount = nullptr;
  engine::Text* NeedCount = nullptr;

  void SetStartProgres(int currentScore, int totalScore, std::shared_ptr<const engine::Sprite> sprite,
                       const std::string& name);
  void ShowUpdateProgress(std::function<void()> callback);
  bool CompleteProgress() const;

  float currentScore() const { return _currentScore; }
  float totalScore() const { return _totalScore; }

 private:
  engine::Routine Fill(float target);
  engine::Routine CallAfter(float seconds, std::function<void()> callback);
  void PulseCount(int shownCount, std::function<void()> callback);

  float _currentScore = 0;
  float _totalScore = 0;
  engine::RoutineHandle _fillRoutine;
};

}  // namespace Assets::Scripts::UI::Components

using Assets::Scripts::UI::Components::NextLocationSlider;
