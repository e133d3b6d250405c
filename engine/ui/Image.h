#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine {

struct Sprite;

// A sprite (or, without one, a plain quad) tinted by color.
// Filled images show fillAmount of the picture: Horizontal from the left (fillOrigin 0) or the
// right (1); Vertical from the bottom (0) or the top (1); Radial360 sweeps from the bottom (0),
// right (1), top (2) or left (3) edge's middle, clockwise unless fillClockwise is false.
// Sliced stretches the middle and keeps the sprite's border.
class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  float fillAmount() const { return fillAmount_; }
  // Clamped to 0 ... 1; not-a-number reads as empty.
  void SetFillAmount(float amount);

  const Sprite* sprite() const { return sprite_.get(); }
  const std::shared_ptr<const Sprite>& sharedSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> sprite);
  // Looks the path up in the scene's resources; a missing sprite leaves none and returns false.
  bool SetSprite(std::string_view path);
  // The path given to SetSprite, empty when a sprite was given directly.
  const std::string& spritePath() const { return spritePath_; }

  // Where the picture goes inside rect: rect itself, or with preserveAspect the largest
  // centred rect of the sprite's shape.
  Rect DrawRect(const Rect& rect) const;

 private:
  float fillAmount_ = 1;
  std::shared_ptr<const Sprite> sprite_;
  std::string spritePath_;
};

}  // namespace engine
