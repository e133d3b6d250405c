#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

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
  // Whole-number and four-component shader values (a switch such as "_Closed", a clip rectangle).
  void SetInt(std::string_view key, int value) { ints_.insert_or_assign(std::string(key), value); }
  int GetInt(std::string_view key, int fallback = 0) const;
  bool HasInt(std::string_view key) const { return ints_.find(key) != ints_.end(); }
  void SetVector(std::string_view key, Vector4 value) { vectors_.insert_or_assign(std::string(key), value); }
  Vector4 GetVector(std::string_view key, Vector4 fallback = {}) const;
  bool HasVector(std::string_view key) const { return vectors_.find(key) != vectors_.end(); }
  const std::map<std::string, std::shared_ptr<Texture2D>, std::less<>>& textures() const { return textures_; }

 private:
  std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> textures_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, int, std::less<>> ints_;
  std::map<std::string, Vector4, std::less<>> vectors_;
};

}  // namespace engine
