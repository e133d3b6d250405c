#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class BuffAnimation;

namespace engine {
class Component;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

// How a die's parts stood when it was made: what its play changes (shown parts, their places,
// the label's colours, fill, text and progress, the bobbing of the buff objects). A die dealt
// again from the idle dice is put back to it, so it starts as a new one would.
class CharacterSnapshot {
 public:
  // Records the tree under root as it is now; objects added later are not part of it.
  void Capture(engine::GameObject& root);
  // Puts every recorded value back, showing the root last.
  void Restore() const;

 private:
  struct Node {
    engine::GameObject* object;
    bool active;
    engine::Vector3 position;
    engine::Quaternion rotation;
    engine::Vector3 scale;
  };
  struct Enabled {
    engine::Component* component;
    bool enabled;
  };
  struct ImageState {
    engine::Image* image;
    engine::Color color;
    float fill;
  };
  struct TextState {
    engine::Text* text;
    std::string value;
    engine::Color color;
  };
  struct SliderState {
    engine::Slider* slider;
    float value;
  };
  struct BobState {
    BuffAnimation* animation;
    int step;
    bool up;
  };

  void CaptureObject(engine::GameObject& object, bool isRoot);
  void CaptureComponent(engine::Component& component);

  std::vector<Node> nodes_;
  std::vector<Enabled> enabled_;
  std::vector<ImageState> images_;
  std::vector<TextState> texts_;
  std::vector<SliderState> sliders_;
  std::vector<BobState> bobs_;
};
