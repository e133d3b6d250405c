/*
 * Builds animation clips whose poses are computed from the time alone. Collapse ties two of them
 * into a controller switched by an integer parameter, and Hover returns a single looping clip.
 * Each sample sets both position and rotation outright, so no pose depends on the frame before.
 */
#include "assets/TableAnimations.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/GameObject.h"
#include "level/LevelCellView.h"

using engine::Quaternion;
using engine::Vector3;

std::shared_ptr<const engine::AnimatorController> TableAnimations::Collapse() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->defaultState = kStanding;

  engine::AnimationClip standing;
  standing.name = kStanding;
  standing.length = 0.1f;
  // Ignores the time and puts the body back at rest, which undoes a collapse when the state
  // returns to 0.
  standing.sample = [](engine::GameObject& body, float) {
    body.transform().localPosition = Vector3::Zero();
    body.transform().localRotation = Quaternion::Identity();
  };

  engine::AnimationClip collapsing;
  collapsing.name = kCollapsing;
  collapsing.length = kCollapseSeconds;
  collapsing.sample = [](engine::GameObject& body, float t) {
    // Halfway, k = 0.5 gives a drop of 2.2 * 0.25 = 0.55 and a tilt of 16 degrees; past the end
    // the last pose holds.
    const float k = std::clamp(t / kCollapseSeconds, 0.0f, 1.0f);
    // Falls ever faster while it keels over toward one front corner.
    body.transform().localPosition = {0, -kCollapseDepth * k * k, 0};
    body.transform().localRotation = Quaternion::AngleAxis(kCollapseTilt * k, Vector3{1, 0, 0.4f});
  };

  controller->states.emplace(kStanding, std::move(standing));
  controller->states.emplace(kCollapsing, std::move(collapsing));
  controller->transitions = {{LevelCellView::kStateParameter, 0, kStanding},
                             {LevelCellView::kStateParameter, 1, kCollapsing}};
  return controller;
}

engine::AnimationClip TableAnimations::Hover(Vector3 rest) {
  constexpr float kPeriod = 3;
  engine::AnimationClip clip;
  clip.name = "Hover";
  clip.length = kPeriod;
  clip.loop = true;
  // The rest position is copied in because the clip outlives this call. At 3 s the turn reaches
  // 360 degrees and the sine is back at 0, so the loop closes smoothly.
  clip.sample = [rest](engine::GameObject& item, float t) {
    const float phase = 2 * std::numbers::pi_v<float> * t / kPeriod;
    item.transform().localPosition = rest + Vector3{0, 0.08f * std::sin(phase), 0};
    item.transform().localRotation = Quaternion::AngleAxis(360 * t / kPeriod, Vector3::Up());
  };
  return clip;
}
