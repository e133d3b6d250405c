#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

class Texture2D;

// What a renderer needs to shade a mesh: a colour and named textures and values. Shared between
// renderers through shared_ptr; MeshRenderer::material() makes a renderer's own copy.
class Material {
 public:
  // Texture slots a renderer understands: the colour map and an alpha mask multiplied into it.
  static constexpr std::string_view kMainTexture = "_MainTex";
  static constexpr std::string_view kAlphaTexture = "_AlphaTex";

  explicit Material(std::string name = {}, Color color = Color::White()) : name(std::move(name)), color(color) {}

  std::string name;
  Color color;
  // Lit materials are shaded by the scene's light; unlit ones show their colour as it is.
  bool lit = true;
  // Transparent materials are blended and drawn after the opaque ones.
  bool transparent = false;

  void SetTexture(std::string_view slot, std::shared_ptr<Texture2D> texture);
  std::shared_ptr<Texture2D> GetTexture(std::string_view slot) const;
  void SetFloat(std::string_view key, float value) { floats_.insert_or_assign(std::string(key), value); }
  float GetFloat(std::string_view key, float fallback = 0) const;
  const std::map<std::string, std::shared_ptr<Texture2D>, std::less<>>& textures() const { return textures_; }

 private:
  std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> textures_;
  std::map<std::string, float, std::less<>> floats_;
};

}  // namespace engine
