#pragma once

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

// Holds the parts of a buff model that other components reach for: its renderer and the root of
// its bones.
class BuffCharacter : public engine::Component {
 public:
  engine::MeshRenderer* Buff = nullptr;
  engine::GameObject* BoneRoot = nullptr;
};
