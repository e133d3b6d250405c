#include "characters/DieFeedback.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include <fmt/format.h>

#include "characters/Character.h"
#include "core/UIExtensions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "level/LevelManager.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Halfway up the die, where the flash of a knock-off bursts.
constexpr float kDieMiddle = 0.45f;
// Above the tier label, which is drawn over the scene.
constexpr float kGainStart = 1.95f;
constexpr float kGainRise = 0.7f;

float Arch(float k) { return std::sin(kPi * std::clamp(k, 0.0f, 1.0f)); }

}  // namespace

void DieFeedback::Awake() {
  _character = gameObject().GetComponent<Character>();
  if (GainPop) _gainScale = GainPop->transform().localScale;
  if (GainText) {
    _gainColor = GainText->color;
    _gainOutline = GainText->outlineColor;
  }
}

void DieFeedback::Reset() {
  StopAllRoutines();
  _pinning.reset();
  _wasMoving = false;
  _squash = -1;
  _dust = _splash = _flash = _gain = {};
  _exit = Exit::None;
  _exitTime = 0;
  _knocked = false;
  _posed = false;
  for (engine::GameObject* part : {Dust, Splash, Flash, GainPop}) UIExtensions::Show(part, false);
}

float DieFeedback::Progress(float time, float length) { return length > 0 ? std::clamp(time / length, 0.0f, 1.0f) : 1; }

// Water is wherever no table stands: between the tables, beside the field, a collapsed table.
bool DieFeedback::IsWater(engine::Vector2Int cellId) {
  return !LevelManager::ContainsIndexInLevel(cellId) || LevelManager::GetCellById(cellId)->TableType == TableType::Empty;
}

void DieFeedback::Pin(engine::GameObject* part, engine::Vector3 world) const {
  if (part) part->transform().SetPosition(world);
}

void DieFeedback::Update() {
  if (!_character) return;
  const float dt = scene().time().deltaTime;
  // The landing is seen the frame after the jump ends; a slide or a spring that carries the die
  // on within its landing is no landing here.
  const bool moving = _character->IsMovingNow;
  const bool standing = !_character->IsDead() && _character->DiceObject && _character->DiceObject->activeSelf();
  if (_wasMoving && !moving && standing && _exit == Exit::None) Landed();
  _wasMoving = moving;
  if (_squash >= 0) PlaySquash(dt);
  if (_exit != Exit::None) PlayExit(dt);
}

void DieFeedback::KeepPinnedPartsPlaying() {
  if (_pinning && IsRoutineRunning(*_pinning)) return;
  _pinning = StartRoutine(PlayPinnedParts());
}

engine::Routine DieFeedback::PlayPinnedParts() {
  while (PinnedPartsPlaying()) {
    co_await engine::EndOfFrame{};
    AdvancePinnedParts(scene().time().deltaTime);
  }
}

void DieFeedback::AdvancePinnedParts(float dt) {
  const std::pair<Pinned*, Play> parts[] = {{&_dust, &DieFeedback::PlayDust},
                                            {&_splash, &DieFeedback::PlaySplash},
                                            {&_flash, &DieFeedback::PlayFlash},
                                            {&_gain, &DieFeedback::PlayGain}};
  for (const auto& [pinned, play] : parts) {
    if (!pinned->playing()) continue;
    pinned->time += dt;
    (this->*play)();
  }
}

void DieFeedback::Begin(Pinned& pinned, engine::GameObject* part, engine::Vector3 at, Play play) {
  pinned = {0, at};
  UIExtensions::Show(part, true);
  (this->*play)();
  KeepPinnedPartsPlaying();
}

void DieFeedback::Landed() {
  if (IsWater(_character->CurrentCellId)) {
    StartSplash();
    return;
  }
  _squash = 0;
  StartDust();
}

void DieFeedback::StartDust() {
  if (Dust) Begin(_dust, Dust, transform().position(), &DieFeedback::PlayDust);
}

void DieFeedback::StartSplash() {
  if (Splash) Begin(_splash, Splash, transform().position(), &DieFeedback::PlaySplash);
}

void DieFeedback::StartFlash() {
  if (Flash) Begin(_flash, Flash, transform().position() + engine::Vector3{0, kDieMiddle, 0}, &DieFeedback::PlayFlash);
}

// Flattened and spread on touch-down, then back; the model rests on y = 0, so it stays on the table.
void DieFeedback::PlaySquash(float dt) {
  _squash += dt;
  engine::GameObject* model = _character->DiceObject;
  const float k = Progress(_squash, kSquashSeconds);
  const float s = Arch(k);
  if (model) model->transform().localScale = {1 + 0.18f * s, 1 - 0.3f * s, 1 + 0.18f * s};
  if (k >= 1) {
    if (model) model->transform().localScale = engine::Vector3::One();
    _squash = -1;
  }
}

// Thrown mostly sideways, on the side the push leans to, so that the camera behind sees it go.
void DieFeedback::KnockOff(engine::Vector3 direction) {
  const float side = direction.x < -1e-3f ? -1.0f : 1.0f;
  const float along = direction.z < -1e-3f ? -0.5f : 0.5f;
  _knockDirection = engine::Vector3{side, 0, along}.Normalized();
  _knocked = true;
}

DieFeedback::Exit DieFeedback::Leave() {
  const bool knocked = _knocked;
  SettleModel();  // from a way out already under way too: the player's die removed as it sinks
  if (!_character || !_character->DiceObject) return _exit;
  if (knocked) {
    _exit = Exit::KnockedOff;
    StartFlash();
  } else if (!_character->IsMovingNow && IsWater(_character->NextCellId)) {
    // A die that falls in, or whose table went down under it, or whose wings gave out.
    _exit = Exit::Sinking;
    StartSplash();
  }
  if (_exit != Exit::None) TakeModelPose();
  return _exit;
}

void DieFeedback::TakeModelPose() {
  const engine::Transform& model = _character->DiceObject->transform();
  _modelPosition = model.localPosition;
  _modelRotation = model.localRotation;
  _posed = true;
}

// Off the table and over the edge, turning over as it goes, then gone under.
void DieFeedback::PlayExit(float dt) {
  _exitTime += dt;
  engine::GameObject* model = _character->DiceObject;
  const bool knocked = _exit == Exit::KnockedOff;
  const float k = Progress(_exitTime, knocked ? kKnockOffSeconds : kSinkSeconds);
  if (model) {
    engine::Transform& pose = model->transform();
    if (knocked) {
      const engine::Vector3 axis = engine::Vector3::Cross(engine::Vector3::Up(), _knockDirection);
      pose.localPosition = _modelPosition + _knockDirection * (2.6f * k) + engine::Vector3{0, 3.2f * k - 4.2f * k * k, 0};
      pose.localRotation = engine::Quaternion::AngleAxis(720 * k, axis) * _modelRotation;
    } else {
      pose.localPosition = _modelPosition - engine::Vector3{0, 1.2f * k * k, 0};
      pose.localRotation = engine::Quaternion::AngleAxis(25 * k, {1, 0, 0.4f}) * _modelRotation;
    }
  }
  if (k < 1) return;
  _exit = Exit::None;
  if (model) model->SetActive(false);
  SettleModel();
}

void DieFeedback::SettleModel() {
  engine::GameObject* model = _character ? _character->DiceObject : nullptr;
  if (model && _posed) {
    model->transform().localPosition = _modelPosition;
    model->transform().localRotation = _modelRotation;
  }
  _posed = false;
  if (model) model->transform().localScale = engine::Vector3::One();
  _knocked = false;
  _exit = Exit::None;
  _exitTime = 0;
  _squash = -1;
}

// The puffs roll out low round the die's feet, swell a little and sink away.
void DieFeedback::PlayDust() {
  const float k = Progress(_dust.time, kDustSeconds);
  Pin(Dust, _dust.at + engine::Vector3{0, 0.15f * k, 0});
  const float spread = 0.8f + 0.9f * k;
  const float size = Arch(0.15f + 0.85f * k);
  Dust->transform().localScale = {spread * std::sqrt(size), 1.1f * size, spread * std::sqrt(size)};
  if (k >= 1) {
    UIExtensions::Show(Dust, false);
    _dust.time = -1;
  }
}

// Drops thrown up in a crown and falling back, and a ripple spreading out on the water.
void DieFeedback::PlaySplash() {
  Pin(Splash, _splash.at);
  const float k = Progress(_splash.time, kSplashSeconds);
  if (Crown) {
    const float spread = 0.8f + 1.5f * k;
    const float size = 1 - 0.7f * k;
    Crown->transform().localPosition = {0, 1.9f * k - 1.9f * k * k, 0};
    Crown->transform().localScale = {spread, size, spread};
  }
  if (Ripple) {
    const float spread = 0.5f + 1.6f * k;
    Ripple->transform().localScale = {spread, std::max(1 - k, 0.05f), spread};
  }
  if (k >= 1) {
    UIExtensions::Show(Splash, false);
    _splash.time = -1;
  }
}

void DieFeedback::PlayFlash() {
  Pin(Flash, _flash.at);
  const float k = Progress(_flash.time, kFlashSeconds);
  const float size = 2.2f * Arch(k);
  Flash->transform().localScale = {size, size, size};
  Flash->transform().localRotation = engine::Quaternion::AngleAxis(160 * k, {0, 0, 1});
  if (k >= 1) {
    UIExtensions::Show(Flash, false);
    _flash.time = -1;
  }
}

void DieFeedback::ShowGain(float points) {
  if (!GainPop || !GainText || !(points > 0)) return;
  // Whole points as they are; a bonus scaled by an upgrade to one decimal.
  char digits[24];
  const float whole = std::round(points);
  const auto written = std::abs(points - whole) < 0.05f ? fmt::format_to_n(digits, sizeof digits, "+{}", static_cast<long long>(whole))
                                                        : fmt::format_to_n(digits, sizeof digits, "+{:.1f}", points);
  GainText->text.assign(digits, std::min(written.size, sizeof digits));
  Begin(_gain, GainPop, transform().position() + engine::Vector3{0, kGainStart, 0}, &DieFeedback::PlayGain);
}

// Pops up, rises and fades out over the spot where the points were won.
void DieFeedback::PlayGain() {
  const float k = Progress(_gain.time, kGainSeconds);
  Pin(GainPop, _gain.at + engine::Vector3{0, kGainRise * std::sqrt(k), 0});
  const float pop = k < 0.15f ? 0.6f + 0.4f * k / 0.15f : 1;
  GainPop->transform().localScale = _gainScale * pop;
  const float alpha = k < 0.6f ? 1 : 1 - (k - 0.6f) / 0.4f;
  GainText->color.a = _gainColor.a * alpha;
  GainText->outlineColor.a = _gainOutline.a * alpha;
  if (k >= 1) {
    UIExtensions::Show(GainPop, false);
    GainText->color = _gainColor;
    GainText->outlineColor = _gainOutline;
    _gain.time = -1;
  }
}
