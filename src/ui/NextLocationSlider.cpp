/*
 * Draws the progress towards the next location as it stood before the win, then animates the step.
 * SetStartProgres must run first, because it stores the scores ShowUpdateProgress works from. The
 * bar's fill and the number's pulse run side by side, and the callback hangs on the pulse alone.
 */
#include "ui/NextLocationSlider.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "data/DataManager.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Assets::Scripts::UI::Components {

namespace {

// While tutorial stages remain, the tutorial is running; the same test as the tutorial manager's.
bool IsTutorialNow() {
  return DataManager::PlayerData().TutorialStage < static_cast<int>(DataManager::BaseData().TutorialStageData.size());
}

// A location that needs no levels reads as reached rather than as a division by zero.
float Progress(float done, float needed) { return needed > 0 ? done / needed : 1.0f; }

}  // namespace

void NextLocationSlider::SetStartProgres(int currentScore, int totalScore,
                                         std::shared_ptr<const engine::Sprite> sprite, const std::string& name) {
  _currentScore = static_cast<float>(currentScore);
  _totalScore = static_cast<float>(totalScore);
  // Outside the tutorial the score already includes the level just won: 3 of 5 starts as "2" with
  // the bar at 0.4. In the tutorial it starts as "3" at 0.6, and ShowUpdateProgress adds the one
  // instead.
  const int shortOfWin = IsTutorialNow() ? 0 : 1;
  if (NaveCount) NaveCount->text = fmt::format("{}", currentScore - shortOfWin);
  if (NeedCount) NeedCount->text = fmt::format("{}", totalScore);
  if (LocationIcon) LocationIcon->SetSprite(std::move(sprite));
  if (LocationTitle) LocationTitle->text = name;
  if (LocationSlider) LocationSlider->SetValue(Progress(_currentScore - static_cast<float>(shortOfWin), _totalScore));
}

void NextLocationSlider::ShowUpdateProgress(std::function<void()> callback) {
  // With 6 of 5 outside the tutorial, the start state already showed 5 of 5, so there is only a
  // short wait before the callback.
  if (_currentScore - 1 == _totalScore) {
    StartRoutine(CallAfter(kPulseSeconds, std::move(callback)));
    return;
  }
  const int offset = IsTutorialNow() ? 1 : 0;
  // Two fills at once would both push the same slider.
  StopRoutine(_fillRoutine);
  _fillRoutine = StartRoutine(Fill(Progress(_currentScore + static_cast<float>(offset), _totalScore)));
  // The callback may come while the bar is still moving: 0.4 to 0.6 takes two seconds, the pulse
  // one.
  PulseCount(static_cast<int>(_currentScore) + offset, std::move(callback));
}

// Exact comparison works because both values come from whole numbers; 6 of 5 is not complete.
bool NextLocationSlider::CompleteProgress() const { return _currentScore == _totalScore; }

engine::Routine NextLocationSlider::Fill(float target) {
  while (LocationSlider && LocationSlider->value() < target) {
    const float before = LocationSlider->value();
    LocationSlider->SetValue(std::min(target, before + time().deltaTime * kFillPerSecond));
    // Without this a target of 1.2 on a bar ending at 1 would loop forever. A frame with no
    // elapsed time is not mistaken for the end.
    if (LocationSlider->value() <= before && time().deltaTime > 0) break;  // pinned at the bar's end
    co_await engine::NextFrame{};
  }
}

// The callback is taken by value so that the coroutine still owns it after the wait.
engine::Routine NextLocationSlider::CallAfter(float seconds, std::function<void()> callback) {
  co_await engine::WaitForSeconds{seconds};
  if (callback) callback();
}

// The count swells, changes at its largest and settles back; the callback comes when it has.
void NextLocationSlider::PulseCount(int shownCount, std::function<void()> callback) {
  if (!NaveCount) {
    // Waits as long as the two tweens would, one second in total.
    StartRoutine(CallAfter(2 * kPulseSeconds, std::move(callback)));
    return;
  }
  engine::Transform& count = NaveCount->transform();
  engine::TweenManager& tweens = scene().tweens();
  tweens.Scale(count, engine::Vector3{kPulseScale, kPulseScale, kPulseScale}, kPulseSeconds)
      .OnComplete([this, &count, &tweens, shownCount, callback = std::move(callback)]() mutable {
        if (NaveCount) NaveCount->text = fmt::format("{}", shownCount);
        // The callback is moved on to the second tween, which is why the lambda is mutable.
        tweens.Scale(count, engine::Vector3::One(), kPulseSeconds).OnComplete(std::move(callback));
      });
}

}  // namespace Assets::Scripts::UI::Components
