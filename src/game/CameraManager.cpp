#include "game/CameraManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "core/GEMP.h"
#include "core/LogSystem.h"
#include "core/messages/MoveCameraParams.h"
#include "data/DataManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "level/LevelGenerator.h"

namespace {

constexpr float kFollowDeadZone = 0.1f;
constexpr float kTurnTolerance = 0.01f;
constexpr float kGlideTolerance = 0.1f;
constexpr float kZoomBlendRate = 0.35f;  // per second, from the title glide to the play glide
constexpr float kMinimumOffset = 1;
constexpr float kTitleMoveSpeed = 2;
constexpr float kTitleRotationSpeed = 2.5f;
constexpr float kPlayMoveSpeed = 1;
constexpr float kPlayRotationSpeed = 1;
constexpr engine::Vector3 kTitleViewDirection{-2.14f, -1.05f, 0};
constexpr engine::Vector3 kTitleCameraOffset{5.14f, 2.05f, 0};
constexpr int kYawSearchSteps = 24;
constexpr int kLabelPasses = 3;
constexpr float kSteepestPitch = 1.5f;  // radians: a view straight up or down has no heading

void LogError(const std::string& text) {
  LogSystem::Log("CameraManager: " + text, LogSystem::LogImportance::important, LogSystem::NotificationType::Error);
}

engine::Vector3 ClampLength(engine::Vector3 v, float maxLength) {
  const float length = v.Length();
  return length > maxLength ? v * (maxLength / length) : v;
}

// A forward that has vanished (turned exactly against itself) keeps the old rotation.
void Face(engine::Transform& transform, engine::Vector3 forward) {
  if (forward.Normalized() == engine::Vector3::Zero()) return;
  transform.SetRotation(engine::Quaternion::LookRotation(forward));
}

// A point seen along `forward` (no roll), in the view's own axes: x right, y up, z ahead.
engine::Vector3 SeenFrom(engine::Vector3 forward, engine::Vector3 point) {
  return engine::Quaternion::LookRotation(forward).Inverse() * point;
}

float WrapAngle(float radians) {
  return std::remainder(radians, 2 * std::numbers::pi_v<float>);
}

// Turned about the world's up axis, +z toward +x.
engine::Vector3 Yawed(engine::Vector3 v, float radians) {
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {v.x * c + v.z * s, v.y, v.z * c - v.x * s};
}

bool WithinSides(engine::Vector3 forward, engine::Vector3 point, float tangent) {
  const engine::Vector3 seen = SeenFrom(forward, point);
  return seen.z > 0 && std::abs(seen.x) <= tangent * seen.z;
}

// The least turn about the up axis that brings the point within the sides: between none and
// the turn that centres it, found by halving.
void KeepWithinSides(engine::Transform& view, engine::Vector3 point, float tangent) {
  const engine::Vector3 forward = view.forward();
  const engine::Vector3 seen = SeenFrom(forward, point);
  if (seen.z <= 0 || WithinSides(forward, point, tangent)) return;
  float inside = WrapAngle(std::atan2(point.x, point.z) - std::atan2(forward.x, forward.z));
  float outside = 0;
  for (int step = 0; step < kYawSearchSteps; ++step) {
    const float middle = (inside + outside) / 2;
    (WithinSides(Yawed(forward, middle), point, tangent) ? inside : outside) = middle;
  }
  Face(view, Yawed(forward, inside));
}

// Seen from a view of no roll at pitch p, a point's height over its depth is tan(a - p), where
// a is its own pitch measured along the view's heading: so the pitch that puts it on the line
// is a - atan(tangent).
void KeepBelow(engine::Transform& view, engine::Vector3 point, float tangent) {
  const engine::Vector3 forward = view.forward();
  const engine::Vector3 seen = SeenFrom(forward, point);
  if (seen.z <= 0 || seen.y <= tangent * seen.z) return;
  const engine::Vector3 heading = engine::Vector3{forward.x, 0, forward.z}.Normalized();
  if (heading == engine::Vector3::Zero()) return;
  const float along = engine::Vector3::Dot(point, heading);
  const float pitch = std::clamp(std::atan2(point.y, along) - std::atan(tangent), -kSteepestPitch, kSteepestPitch);
  Face(view, heading * std::cos(pitch) + engine::Vector3::Up() * std::sin(pitch));
}

}  // namespace

CameraManager::~CameraManager() { Dispose(); }

void CameraManager::Awake() {
  subscription_.Subscribe(this);
  if (!CameraComponent()) LogError("no camera under " + gameObject().name());
  _oldPosition = transform().position();
}

void CameraManager::OnDestroy() { Dispose(); }

void CameraManager::Dispose() {
  subscription_.Cancel();
}

engine::Camera* CameraManager::CameraComponent() {
  // Looked up again while missing: a scene may add the camera after the rig.
  if (!_cameraComponent) _cameraComponent = gameObject().GetComponentInChildren<engine::Camera>(true);
  return _cameraComponent;
}

void CameraManager::MoveTo(const Payload& data) {
  const auto* params = data.Record<MoveCameraParams>();
  if (!params) {
    LogError("Camera.MoveTo without a MoveCameraParams");
    return;
  }
  LookAtPos = params->EndPosition;
  if (params->ForceMove) ForceMove(params->EndPosition);
}

void CameraManager::ForceMove(engine::Vector3 endPosition) {
  transform().SetPosition({OffsetPosition.x, OffsetPosition.y, endPosition.z - OffsetPosition.z});
  // A jump is not speed: the next frame must not pull the camera back for it.
  _oldPosition = transform().position();
  if (engine::Camera* camera = CameraComponent()) {
    Face(camera->transform(), LookAtPos - camera->transform().position());
  }
}

void CameraManager::Update() {
  if (_isGamePaused) return;
  const float dt = time().deltaTime;
  // Nothing moves in a frame without time, and the rig speed would divide by zero.
  if (!(dt > 0)) return;
  engine::Camera* camera = CameraComponent();
  if (!camera) return;
  Follow(dt);
  const engine::Vector3 dir = (LookAtPos - transform().position()).Normalized();
  Turn(camera->transform(), dir, dt);
  const engine::Vector3 offset = CameraOffset(dir, dt);
  Glide(camera->transform(), offset, dt * GlideSpeed(dt));
  KeepInSafeFrame(*camera);
  _oldPosition = transform().position();
}

// Only where the following would let the point out: inside the frame the turn is left to the
// camera rules.
void CameraManager::KeepInSafeFrame(engine::Camera& camera) const {
  const engine::Input& screen = scene().input();
  if (screen.screenWidth() <= 0 || screen.screenHeight() <= 0) return;
  const float fieldOfView = camera.HasUsableProjection() ? camera.fieldOfView : engine::Camera::kDefaultFieldOfView;
  const float up = std::tan(fieldOfView * std::numbers::pi_v<float> / 360);
  const float side = up * static_cast<float>(screen.screenWidth()) / static_cast<float>(screen.screenHeight());
  engine::Transform& view = camera.transform();
  const engine::Vector3 eye = view.position();
  KeepWithinSides(view, LookAtPos - eye, side * (1 - 2 * SafeFrameSide));
  // The label faces the camera, so it stands along the view's up, which the pitch turns.
  for (int pass = 0; pass < kLabelPasses; ++pass) {
    KeepBelow(view, LookAtPos + view.up() * LabelHeight - eye, up * (1 - 2 * SafeFrameTop));
  }
}

void CameraManager::Follow(float dt) {
  engine::Vector3 rig = transform().position();
  // Measured ahead only: a look-at point behind the rig must not push it further away.
  const float excess = (LookAtPos.z - rig.z) - ClosetZoom;
  if (excess <= kFollowDeadZone) return;
  rig.z += dt * excess * MoveSpeed;
  transform().SetPosition(rig);
}

void CameraManager::Turn(engine::Transform& camera, engine::Vector3 dir, float dt) const {
  const engine::Vector3 forward = camera.forward();
  if (engine::Vector3::Distance(forward, dir) <= kTurnTolerance) return;
  Face(camera, forward + dt * dir * RotationSpeed);
}

// The faster the rig runs, the closer the camera sits to it; past MaxSpeed it falls behind.
engine::Vector3 CameraManager::CameraOffset(engine::Vector3 dir, float dt) const {
  const float speed = engine::Vector3::Distance(transform().position(), _oldPosition) / dt;
  const engine::Vector3 offset = ClampLength(dir * (MaxSpeed - speed), FarestLength);
  return offset.Length() < kMinimumOffset ? dir : offset;
}

float CameraManager::GlideSpeed(float dt) {
  if (_zoomSpeedInterpolation < 1) _zoomSpeedInterpolation += dt * kZoomBlendRate;
  const float t = std::clamp(_zoomSpeedInterpolation, 0.0f, 1.0f);
  return TitleZoomSpeed + (ZoomSpeed - TitleZoomSpeed) * t;
}

void CameraManager::Glide(engine::Transform& camera, engine::Vector3 offset, float step) {
  const engine::Vector3 toOffset = offset - camera.localPosition;
  if (toOffset.Length() <= kGlideTolerance) return;
  camera.localPosition += toOffset * step;
}

void CameraManager::TitlePosition(const Payload& data) {
  _isGamePaused = true;
  transform().localRotation = engine::Quaternion::Identity();
  engine::Vector3 point;
  if (const auto* params = data.Record<MoveCameraParams>()) {
    LookAtPos = params->EndPosition;
    point = params->EndPosition;
    _zoomSpeedInterpolation = 0;
    _isGamePaused = false;
    MoveSpeed = kTitleMoveSpeed;
    RotationSpeed = kTitleRotationSpeed;
  } else if (!TitleLookPoint(point)) {
    return;
  }
  engine::Camera* camera = CameraComponent();
  if (!camera) return;
  Face(camera->transform(), kTitleViewDirection);
  camera->transform().localPosition = point + kTitleCameraOffset - transform().position();
}

// The title decoration's table on the start line of the tutorial stage or of the game.
bool CameraManager::TitleLookPoint(engine::Vector3& point) const {
  const BaseDataObject& config = DataManager::BaseData();
  const int stage = DataManager::PlayerData().TutorialStage;
  const bool tutorial = stage >= 0 && static_cast<std::size_t>(stage) < config.TutorialStageData.size();
  const int line = tutorial ? config.TutorialStageData[static_cast<std::size_t>(stage)].PlayerStartPosition.x
                            : config.PlayerStartPosition;
  try {
    // The title screen comes before any level is built, so the spacing may not be set yet.
    LevelGenerator::SetSpacing(config.TableOffset, config.DistanceBetweenTable);
  } catch (const std::invalid_argument& error) {
    LogError(error.what());
    return false;
  }
  point = LevelGenerator::ConvertIndexToVector3(line, config.TitleLoaderOffset, 0);
  return true;
}

void CameraManager::PlayGame(const Payload&) {
  MoveSpeed = kPlayMoveSpeed;
  RotationSpeed = kPlayRotationSpeed;
}

void CameraManager::I_ShowLevelPreview(const Payload&) {
  engine::Camera* camera = CameraComponent();
  if (!camera) {
    LogError("no camera to show the level preview with");
    return;
  }
  _isGamePaused = true;
  // A second opening (a location unlocked inside the menu) must not save the preview framing
  // over the game's.
  if (!_isLevelPreviewShown) SaveGameFraming(camera->transform());
  _isLevelPreviewShown = true;
  transform().SetPosition(LevelPreviewPosition);
  transform().localRotation = engine::Quaternion::Euler(LevelPreviewRotation);
  camera->transform().localPosition = engine::Vector3::Zero();
  camera->transform().localRotation = engine::Quaternion::Identity();
}

// Also sent when menus without a preview close; there is then no framing to restore.
void CameraManager::I_HideLevelPreview(const Payload&) {
  if (!_isLevelPreviewShown) return;
  engine::Camera* camera = CameraComponent();
  if (!camera) return;
  _isLevelPreviewShown = false;
  RestoreGameFraming(camera->transform());
  ForceMove(LookAtPos);
  _isGamePaused = false;
}

void CameraManager::SaveGameFraming(engine::Transform& camera) {
  _lastGamePosition = transform().position();
  _lastGameRotation = transform().localRotation;
  _lastCameraGamePosition = camera.localPosition;
  _lastCameraGameRotation = camera.localRotation;
}

void CameraManager::RestoreGameFraming(engine::Transform& camera) {
  transform().SetPosition(_lastGamePosition);
  transform().localRotation = _lastGameRotation;
  camera.localPosition = _lastCameraGamePosition;
  camera.localRotation = _lastCameraGameRotation;
}
