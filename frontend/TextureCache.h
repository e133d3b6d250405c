#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {
class Texture2D;
}

namespace frontend {

// GL copies of the game's writable textures, re-uploaded when a texture's version moves on
// (the game called Apply). An entry whose texture is gone is dropped by Prune.
class TextureCache {
 public:
  TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  ~TextureCache();

  // Binds the texture to the unit, or plain white when there is none.
  void Bind(const std::shared_ptr<engine::Texture2D>& texture, GLuint unit);
  // The GL texture for it, uploaded first when it changed (which binds it on the active
  // unit); plain white for none.
  GLuint Resolve(const std::shared_ptr<engine::Texture2D>& texture);
  // Whether every texel of the texture as last uploaded is fully opaque: a mask that cuts nothing
  // need not be sampled. Ask after Bind or Resolve; false for a texture never uploaded.
  bool IsOpaque(const std::shared_ptr<engine::Texture2D>& texture) const;
  void Prune();
  std::uint64_t uploadCount() const { return uploads_; }

 private:
  struct Entry {
    std::weak_ptr<engine::Texture2D> source;
    GLuint id = 0;
    std::uint64_t version = 0;
    bool opaque = false;
  };

  void Upload(const engine::Texture2D& texture, Entry& entry);

  GLuint white_ = 0;
  std::unordered_map<const engine::Texture2D*, Entry> entries_;
  std::uint64_t uploads_ = 0;
};

}  // namespace frontend
