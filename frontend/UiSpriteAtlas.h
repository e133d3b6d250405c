#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <unordered_map>
#include <vector>

#include "frontend/ShelfPacker.h"
#include "frontend/TextureCache.h"

namespace engine {
class Texture2D;
}

namespace frontend {

// The interface's sprite textures packed onto shared pages, so pictures from different
// textures can go out in one draw. Each texture sits in a slot ringed by a gutter of its own
// edge texels, which makes bilinear filtering at its edges read as clamping to them. A slot is
// uploaded again when its texture's version moves on (the game called Apply). Textures too
// large for a page's share, and mipmapped ones (whose smaller levels would mix neighbours),
// keep a GL texture of their own. The first page may also hold pictures of the caller's own
// (the glyphs), so that text and sprites share one texture.
class UiSpriteAtlas {
 public:
  // Room for two glyph atlases side by side, each in its gutter, and the sprites above them.
  static constexpr int kPageSize = 2064;
  static constexpr int kGutter = 2;
  // Larger textures would crowd a page: they keep their own.
  static constexpr int kLargestSide = kPageSize / 2;

  // Where a texture's texels are: the GL texture, and how its own uv maps into that one's
  // (offset + uv * scale).
  struct Placement {
    GLuint texture = 0;
    float offsetU = 0;
    float offsetV = 0;
    float scaleU = 1;
    float scaleV = 1;
  };

  UiSpriteAtlas() = default;
  // A picture of the caller's: RGBA, rows first row first; none to fill it in part by part later.
  struct Picture {
    int width = 0;
    int height = 0;
    const std::uint8_t* rgba = nullptr;
  };

  // Keeps room on the first page for the pictures and uploads them there; they stay put for good.
  explicit UiSpriteAtlas(std::span<const Picture> pictures);
  UiSpriteAtlas(const UiSpriteAtlas&) = delete;
  UiSpriteAtlas& operator=(const UiSpriteAtlas&) = delete;
  ~UiSpriteAtlas();

  // Where the caller's picture of that index is.
  const Placement& reserved(std::size_t index) const { return reserved_[index]; }
  // Writes width x height RGBA texels into the caller's picture at (x, y) of it; where they reach
  // its edge, its gutter takes them too. A block that does not lie inside the picture is left out.
  void UpdateReserved(std::size_t index, int x, int y, int width, int height, const std::uint8_t* rgba);
  // Uploads the texture first when it is new here or changed (binding on the active unit).
  Placement Locate(const std::shared_ptr<engine::Texture2D>& texture);
  // Gives back what textures that are gone held: the pages are packed afresh with the living
  // ones. Call between frames, as it moves slots that placements handed out this frame point to.
  void Prune();

  int pageCount() const { return static_cast<int>(pages_.size()); }
  // Slot uploads, for telling whether a texture was sent again.
  std::uint64_t uploadCount() const { return uploads_; }

 private:
  struct Page {
    GLuint texture = 0;
    ShelfPacker packer{kPageSize};
  };
  struct Entry {
    std::weak_ptr<engine::Texture2D> source;
    std::uint64_t version = 0;
    int page = -1;
    ShelfPacker::Spot spot;  // the slot's lower-left corner, gutter included
    int width = 0;           // the slot's room for texels, gutter not included
    int height = 0;
  };

  static bool KeptApart(const engine::Texture2D& texture);
  // A slot for the entry's width x height, on a new page when the others are full.
  void Allocate(Entry& entry);
  void AddPage();
  // Gutter texels added on each side of a block of texels.
  struct Rim {
    int left = kGutter;
    int top = kGutter;
    int right = kGutter;
    int bottom = kGutter;
  };

  void Upload(const engine::Texture2D& texture, Entry& entry);
  void UploadSlot(int page, ShelfPacker::Spot spot, int width, int height, const std::uint8_t* bytes, bool alpha);
  // (x, y): the page texel the block's first lands on, its rim not counted.
  void UploadBlock(int page, int x, int y, int width, int height, const std::uint8_t* bytes, bool alpha, Rim rim);
  void FillStaging(int width, int height, const std::uint8_t* bytes, bool alpha, Rim rim);
  // The pictures' spots: first on an empty first page, so they land the same every time.
  std::vector<ShelfPacker::Spot> PlaceReserved();
  Placement PlacementOf(int page, ShelfPacker::Spot spot, int width, int height) const;

  std::vector<Page> pages_;
  std::unordered_map<const engine::Texture2D*, Entry> entries_;
  TextureCache apart_;
  std::vector<std::uint8_t> staging_;
  std::vector<std::pair<int, int>> reservedSizes_;
  std::vector<ShelfPacker::Spot> reservedSpots_;
  std::vector<Placement> reserved_;
  std::uint64_t uploads_ = 0;
};

}  // namespace frontend
