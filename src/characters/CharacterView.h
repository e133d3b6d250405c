#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

// Holds the level labels of a die shown outside play: the interface's text and the one standing
// in the 3D scene (our engine draws both as Text).
class CharacterView : public engine::Component {
 public:
  engine::Text* LevelText = nullptr;
  engine::Text* LevelText3D = nullptr;
};
