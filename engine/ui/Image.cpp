/*
 * Stores an image's sprite and fill amount, and works out where the picture goes inside its layout
 * rect.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Scene.h"
#include "engine/ui/Sprite.h"

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

void Image::SetSprite(std::shared_ptr<const Sprite> sprite) {
  sprite_ = std::move(sprite);
  spritePath_.clear();
}

bool Image::SetSprite(std::string_view path) {
  sprite_ = scene().resources().FindSprite(path);
  // The path is kept even when the lookup fails.
  spritePath_ = path;
  return sprite_ != nullptr;
}

Rect Image::DrawRect(const Rect& rect) const {
  if (!preserveAspect || !sprite_ || type == Type::Sliced) return rect;
  Vector2 picture = sprite_->rect.size();
  Vector2 box = rect.size();
  if (picture.x <= 0 || picture.y <= 0 || box.x <= 0 || box.y <= 0) return rect;
  // The tighter axis decides: a 100x50 picture in a 200x200 box gives min(2, 4) = 2, so it is
  // drawn 200x100 and centred.
  float fit = std::min(box.x / picture.x, box.y / picture.y);
  Vector2 drawn = picture * fit;
  Vector2 centre = rect.center();
  return {centre.x - drawn.x * 0.5f, centre.y - drawn.y * 0.5f, drawn.x, drawn.y};
}

}  // namespace engine
