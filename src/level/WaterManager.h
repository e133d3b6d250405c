#pragma once

#include <memory>
#include <vector>

#include "core/GameSession.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
class SurfaceCollider;
class Texture2D;
}  // namespace engine

// One water tile: a low-resolution transparency mask over its surface, with a hole punched where
// an object enters the tile's volume and closed again when it leaves.
class WaterManager : public engine::Component {
 public:
  static constexpr int _textureSize = 128;
  static constexpr int kBlockWidth = 8;
  static constexpr int kBlockHeight = 10;
  static constexpr const char* kIgnoredTag = "Water";
  static constexpr float kRayLength = 2;

  // Set by the tile's template: the surface drawn with the mask and the surface the ray hits.
  engine::MeshRenderer* Surface = nullptr;
  engine::SurfaceCollider* SurfaceCollider = nullptr;
  // The bed under the surface, seen only through a hole: drawn while one is open, so a whole
  // tile costs one layer of pixels.
  engine::MeshRenderer* Bed = nullptr;

  std::shared_ptr<engine::Texture2D> WaterMask;

  void ClearTexture();

  // Shared by the running game's tiles, rebuilt by each tile when it is created.
  struct State {
    std::vector<engine::Color> _filledMask;  // alpha 0: the hole
    std::vector<engine::Color> _emptyMask;   // alpha 1: closing it
  };
  static State& state() { return GameSession::Get<State>(); }
  static std::vector<engine::Color>& _filledMask() { return state()._filledMask; }
  static std::vector<engine::Color>& _emptyMask() { return state()._emptyMask; }

 protected:
  void Awake() override;
  void OnTriggerEnter(engine::BoxCollider& other) override;
  void OnTriggerExit(engine::BoxCollider& other) override;

 private:
  bool WriteBlockUnder(engine::BoxCollider& other, const std::vector<engine::Color>& block);
  void ShowBed();

  int openHoles_ = 0;
};
