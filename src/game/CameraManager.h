#pragma once

#include "core/BusSubscription.h"
#include "core/Payload.h"
#include "core/events/IEventCamera.h"
#include "core/events/IEventGame.h"
#include "core/events/IHideLevelPreview.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

// The view rig: this object slides along the line axis after the look-at point, and its child,
// the main camera, turns toward that point and glides closer the faster the rig moves. Also holds
// the title and level-preview framings.
class CameraManager : public engine::Component, public IEventGame, public IEventCamera, public IHideLevelPreview {
 public:
  // Tuning; a scene may override any of them.
  engine::Vector3 OffsetPosition{9, 20, 14};
  float ClosetZoom = 20;
  float MaxSpeed = 10;
  float FarestLength = 10;
  float MoveSpeed = 1;
  float RotationSpeed = 1;
  float ZoomSpeed = 2;
  float TitleZoomSpeed = 0.5f;
  engine::Vector3 LevelPreviewPosition{310, 10, 30};
  engine::Vector3 LevelPreviewRotation{15, -11, 0};
  // The frame the player's table and label are kept in while following, as shares of the
  // screen: clear of each side, and under the heads-up display at the top. The turn's lag would
  // let a die hopping sideways or fast ahead leave it.
  float SafeFrameSide = 0.12f;
  float SafeFrameTop = 0.3f;
  float LabelHeight = 2.6f;  // how far the top of the player's label (its pointer) stands over its table

  engine::Vector3 LookAtPos;

  ~CameraManager() override;

  bool isGamePaused() const { return _isGamePaused; }
  bool isLevelPreviewShown() const { return _isLevelPreviewShown; }

  void Dispose() override;

  // IEventCamera
  void MoveTo(const Payload& data) override;
  void TitlePosition(const Payload& data) override;
  void I_ShowLevelPreview(const Payload& data) override;
  // IHideLevelPreview
  void I_HideLevelPreview(const Payload& data) override;
  // IEventGame
  void PlayGame(const Payload& data) override;
  void LoadGame(const Payload&) override {}
  void LoadingFinish(const Payload&) override {}
  void LoadingProgress(const Payload&) override {}
  // Does not touch _isGamePaused, which follows the title and preview events only.
  void PauseGame(const Payload&) override {}
  void ContinueGame(const Payload&) override {}
  void TryAgainGame(const Payload&) override {}
  void PlayerLoseGame(const Payload&) override {}
  void GameProgress(const Payload&) override {}

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Camera* CameraComponent();
  void ForceMove(engine::Vector3 endPosition);
  void Follow(float dt);
  void Turn(engine::Transform& camera, engine::Vector3 dir, float dt) const;
  engine::Vector3 CameraOffset(engine::Vector3 dir, float dt) const;
  float GlideSpeed(float dt);
  static void Glide(engine::Transform& camera, engine::Vector3 offset, float step);
  void KeepInSafeFrame(engine::Camera& camera) const;
  bool TitleLookPoint(engine::Vector3& point) const;
  void SaveGameFraming(engine::Transform& camera);
  void RestoreGameFraming(engine::Transform& camera);

  engine::Camera* _cameraComponent = nullptr;
  engine::Vector3 _oldPosition;
  float _zoomSpeedInterpolation = 0;
  bool _isGamePaused = true;
  bool _isLevelPreviewShown = false;
  engine::Vector3 _lastGamePosition;
  engine::Quaternion _lastGameRotation;
  engine::Vector3 _lastCameraGamePosition;
  engine::Quaternion _lastCameraGameRotation;

  // Last, so the listener leaves the bus before anything it holds goes.
  BusSubscription subscription_;
};
