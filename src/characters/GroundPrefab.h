#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

// Holds the scenery and the dice standing on one piece of ground, for whoever shows or hides them.
class GroundPrefab : public engine::Component {
 public:
  std::vector<engine::GameObject*> EnvironmentObject;
  std::vector<engine::GameObject*> CharacterObject;
};
