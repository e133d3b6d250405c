#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Rect.h"

namespace engine {

// A picture for an image: a region of a texture, or with no texture a plain colour (the
// renderer then fills the rect with `color`). `rect` is in texture pixels from the lower-left;
// for a plain-colour sprite it only gives the aspect for preserveAspect.
struct Sprite {
  // Pixels kept unstretched at each edge when the image is drawn sliced.
  struct Border {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
    friend constexpr bool operator==(const Border&, const Border&) = default;
  };

  std::string name;
  std::shared_ptr<Texture2D> texture;
  Color color = Color::White();
  Rect rect;
  Border border;

  bool HasTexture() const { return texture != nullptr; }
  // The whole of the texture, as most sprites are.
  static std::shared_ptr<Sprite> FromTexture(std::string name, std::shared_ptr<Texture2D> texture);
  static std::shared_ptr<Sprite> FromColor(std::string name, Color color, Vector2 size = {1, 1});
};

}  // namespace engine
