#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace Assets::Scripts::Entities::UIComponents {

// Paints a set of images from one of several colour packs (say available / unavailable).
class ImageColorSwitcher : public engine::Component {
 public:
  struct ColorPack {
    std::vector<engine::Color> colors;  // one per image
  };

  std::vector<engine::Image*> Images;
  std::vector<ColorPack> Colors;

  // A pack index out of range, or a pack short of colours, is a scene error: it is logged and
  // the images it cannot paint are left as they are.
  void SetColor(int colorIndex);
};

}  // namespace Assets::Scripts::Entities::UIComponents

using Assets::Scripts::Entities::UIComponents::ImageColorSwitcher;
