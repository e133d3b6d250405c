/*
 * Builds sprites that either cover a whole texture or carry just a colour and a nominal size.
 */
#include "engine/ui/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::FromTexture(std::string name, std::shared_ptr<Texture2D> texture) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::move(name);
  // Must come before the move below empties texture; a null texture leaves a zero rect.
  if (texture) sprite->rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  sprite->texture = std::move(texture);
  return sprite;
}

std::shared_ptr<Sprite> Sprite::FromColor(std::string name, Color color, Vector2 size) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::move(name);
  sprite->color = color;
  sprite->rect = {0, 0, size.x, size.y};
  return sprite;
}

}  // namespace engine
