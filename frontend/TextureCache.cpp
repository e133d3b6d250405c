/*
 * Mirrors engine textures as GL textures, keyed by address and checked against a weak pointer and
 * a version number. Binding goes through Resolve, which uploads when the version differs and
 * otherwise just returns the stored name. Upload also records whether the texels are all opaque,
 * which IsOpaque later reads back. A GL context must be current for everything here except the
 * opacity query.
 */
#include "frontend/TextureCache.h"

#include "engine/render/Texture2D.h"

#include <algorithm>

namespace frontend {

TextureCache::TextureCache() {
  const std::uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

TextureCache::~TextureCache() {
  // The entries own only the GL names; the engine's textures are watched, not held.
  for (auto& [texture, entry] : entries_) glDeleteTextures(1, &entry.id);
  glDeleteTextures(1, &white_);
}

void TextureCache::Bind(const std::shared_ptr<engine::Texture2D>& texture, GLuint unit) {
  // An upload binds on the active unit, so the unit is chosen first.
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, Resolve(texture));
}

GLuint TextureCache::Resolve(const std::shared_ptr<engine::Texture2D>& texture) {
  if (!texture) return white_;
  // A first lookup creates the entry with no GL name and version 0, which stands for nothing
  // uploaded yet.
  Entry& entry = entries_[texture.get()];
  // A new texture may reuse a dead one's address: the weak pointer tells them apart.
  if (entry.source.lock() != texture) {
    entry.source = texture;
    // The GL name is kept: Upload gives it new storage of the new texture's size and format.
    entry.version = 0;
  }
  if (entry.version != texture->version()) Upload(*texture, entry);
  return entry.id;
}

bool TextureCache::IsOpaque(const std::shared_ptr<engine::Texture2D>& texture) const {
  // No texture means plain white is bound, and that is opaque.
  if (!texture) return true;
  const auto found = entries_.find(texture.get());
  return found != entries_.end() && found->second.opaque;
}

namespace {

bool EveryTexelOpaque(const engine::Texture2D& texture) {
  const std::vector<std::uint8_t>& bytes = texture.bytes();
  if (texture.format() == engine::TextureFormat::Alpha8) {
    return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t a) { return a == 255; });
  }
  // Four bytes a texel with alpha last, so bytes 3, 7, 11 and so on are checked. A texture without
  // bytes counts as opaque.
  for (std::size_t i = 3; i < bytes.size(); i += 4) {
    if (bytes[i] != 255) return false;
  }
  return true;
}

}  // namespace

void TextureCache::Prune() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.source.expired()) {
      // The entry holds the sole copy of the GL name, so the texture is deleted before the entry
      // is erased.
      glDeleteTextures(1, &it->second.id);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextureCache::Upload(const engine::Texture2D& texture, Entry& entry) {
  if (!entry.id) glGenTextures(1, &entry.id);
  glBindTexture(GL_TEXTURE_2D, entry.id);
  // Rows are packed without padding. With GL's default alignment of 4, an alpha-only texture 5
  // wide would be read as 8 bytes a row and come out sheared.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const bool alpha = texture.format() == engine::TextureFormat::Alpha8;
  // An alpha-only texture reads as white with its alpha, like the game expects of a mask.
  const GLint swizzle[4] = {alpha ? GL_ONE : GL_RED, alpha ? GL_ONE : GL_GREEN, alpha ? GL_ONE : GL_BLUE,
                            alpha ? GL_RED : GL_ALPHA};
  // Set on each upload, not just the first, as the name may have held a texture of the other
  // format before.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, swizzle[0]);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, swizzle[1]);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, swizzle[2]);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, swizzle[3]);
  glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, texture.width(), texture.height(), 0,
               alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, texture.bytes().data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  if (texture.mipChain()) {
    // Needs level 0 in place, and runs on every upload so the smaller levels follow the new
    // texels.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  } else {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  }
  // Recorded last, so the next Resolve finds the versions equal and skips the upload.
  entry.version = texture.version();
  entry.opaque = EveryTexelOpaque(texture);
  ++uploads_;
}

}  // namespace frontend
