/*
 * Stores and looks up a material's named values. Each kind has its own map, so one key can hold a
 * float and an int at once, and a lookup never converts between them.
 */
#include "engine/render/Material.h"

#include "engine/render/Texture2D.h"

namespace engine {

void Material::SetTexture(std::string_view slot, std::shared_ptr<Texture2D> texture) {
  textures_.insert_or_assign(std::string(slot), std::move(texture));
}

// An unset slot and one set to null both give nullptr.
std::shared_ptr<Texture2D> Material::GetTexture(std::string_view slot) const {
  auto it = textures_.find(slot);
  return it == textures_.end() ? nullptr : it->second;
}

float Material::GetFloat(std::string_view key, float fallback) const {
  auto it = floats_.find(key);
  return it == floats_.end() ? fallback : it->second;
}

int Material::GetInt(std::string_view key, int fallback) const {
  auto it = ints_.find(key);
  return it == ints_.end() ? fallback : it->second;
}

Vector4 Material::GetVector(std::string_view key, Vector4 fallback) const {
  auto it = vectors_.find(key);
  return it == vectors_.end() ? fallback : it->second;
}

}  // namespace engine
