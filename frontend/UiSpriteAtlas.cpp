/*
 * Packs sprite textures onto shared GL pages and reports where each one landed. Locate is the way
 * in: it hands textures that must stay apart to apart_, and for the others finds or makes an
 * entry, gives it a slot, uploads when the recorded version differs and returns the uv mapping.
 * Uploads pass through staging_, which holds one block with its rim repeated round it. Reserved
 * pictures are placed first on page 0, and Prune replays that placement before repacking the
 * sprites, so their stored placements stay valid. The GL context must be current for all of this,
 * destruction included.
 */
#include "frontend/UiSpriteAtlas.h"

#include <algorithm>

#include "engine/render/Texture2D.h"

namespace frontend {

UiSpriteAtlas::UiSpriteAtlas(std::span<const Picture> pictures) {
  for (const Picture& picture : pictures) reservedSizes_.emplace_back(picture.width, picture.height);
  reservedSpots_ = PlaceReserved();
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const Picture& picture = pictures[i];
    // A picture without texels still gets its room and placement; its area of the page stays
    // undefined until UpdateReserved writes to it.
    if (picture.rgba) UploadSlot(0, reservedSpots_[i], picture.width, picture.height, picture.rgba, false);
    reserved_.push_back(PlacementOf(0, reservedSpots_[i], picture.width, picture.height));
  }
  std::vector<std::uint8_t>().swap(staging_);  // sprites need far less
}

void UiSpriteAtlas::UpdateReserved(std::size_t index, int x, int y, int width, int height, const std::uint8_t* rgba) {
  const auto [pictureWidth, pictureHeight] = reservedSizes_[index];
  if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > pictureWidth || y + height > pictureHeight) return;
  // Only a side that touches the picture's edge gets a rim; on an inner side the repeated texels
  // would overwrite the picture's own neighbouring ones. A 10 x 10 block at (0, 5) of a 100 x 100
  // picture has a left rim alone, so 12 x 10 texels are written.
  const Rim rim{x == 0 ? kGutter : 0, y == 0 ? kGutter : 0, x + width == pictureWidth ? kGutter : 0,
                y + height == pictureHeight ? kGutter : 0};
  const ShelfPacker::Spot spot = reservedSpots_[index];
  UploadBlock(0, spot.x + kGutter + x, spot.y + kGutter + y, width, height, rgba, false, rim);
}

std::vector<ShelfPacker::Spot> UiSpriteAtlas::PlaceReserved() {
  if (pages_.empty()) AddPage();
  std::vector<ShelfPacker::Spot> spots;
  for (const auto& [width, height] : reservedSizes_) {
    spots.push_back(pages_.front().packer.Place(width + 2 * kGutter, height + 2 * kGutter).value_or(ShelfPacker::Spot{}));
  }
  return spots;
}

UiSpriteAtlas::~UiSpriteAtlas() {
  for (Page& page : pages_) glDeleteTextures(1, &page.texture);
}

bool UiSpriteAtlas::KeptApart(const engine::Texture2D& texture) {
  // An empty texture has no edge texel to repeat, and FillStaging would clamp to an upper bound of
  // -1.
  return texture.mipChain() || texture.width() > kLargestSide || texture.height() > kLargestSide ||
         texture.width() <= 0 || texture.height() <= 0;
}

UiSpriteAtlas::Placement UiSpriteAtlas::Locate(const std::shared_ptr<engine::Texture2D>& texture) {
  // With only the GL texture given, the placement keeps offset 0 and scale 1, so the item's uvs
  // pass through unchanged.
  if (!texture || KeptApart(*texture)) return {apart_.Resolve(texture)};
  // A texture seen for the first time gets a blank entry here: its source is expired and its page
  // is -1, so it takes the branch below and is allocated a slot.
  Entry& entry = entries_[texture.get()];
  // A new texture may reuse a dead one's address: the weak pointer tells them apart, and the
  // dead one's slot serves when it is large enough.
  if (entry.source.lock() != texture) {
    const bool fits = entry.page >= 0 && texture->width() <= entry.width && texture->height() <= entry.height;
    entry.source = texture;
    // Without this reset, a new texture whose version equalled the dead one's would show the old
    // picture.
    entry.version = 0;
    // When the slot is reused, the entry keeps the slot's room, not the new texture's size: a 40 x
    // 30 texture in a 64 x 64 slot leaves it 64 x 64 for later owners. A slot that is too small is
    // abandoned, and its room returns only when Prune clears the packers.
    if (!fits) {
      entry.width = texture->width();
      entry.height = texture->height();
      Allocate(entry);
    }
  }
  if (entry.version != texture->version()) Upload(*texture, entry);
  return PlacementOf(entry.page, entry.spot, texture->width(), texture->height());
}

UiSpriteAtlas::Placement UiSpriteAtlas::PlacementOf(int page, ShelfPacker::Spot spot, int width, int height) const {
  constexpr float kTexel = 1.0f / kPageSize;
  // The offset skips the gutter: a picture 64 texels wide at spot x = 0 gets offset 2/2064 and
  // scale 64/2064, so its u = 1 falls on page texel 66.
  return {pages_[static_cast<std::size_t>(page)].texture, static_cast<float>(spot.x + kGutter) * kTexel,
          static_cast<float>(spot.y + kGutter) * kTexel, static_cast<float>(width) * kTexel,
          static_cast<float>(height) * kTexel};
}

void UiSpriteAtlas::Allocate(Entry& entry) {
  const int width = entry.width + 2 * kGutter;
  const int height = entry.height + 2 * kGutter;
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    if (const auto spot = pages_[i].packer.Place(width, height)) {
      entry.page = static_cast<int>(i);
      entry.spot = *spot;
      return;
    }
  }
  AddPage();
  // A texture no larger than kLargestSide always fits an empty page.
  entry.page = static_cast<int>(pages_.size() - 1);
  entry.spot = pages_.back().packer.Place(width, height).value_or(ShelfPacker::Spot{});
}

void UiSpriteAtlas::AddPage() {
  Page page;
  glGenTextures(1, &page.texture);
  glBindTexture(GL_TEXTURE_2D, page.texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kPageSize, kPageSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // Pages have a single level, and GL's default minifying filter expects mipmaps, which would
  // leave the texture incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  pages_.push_back(page);
}

// The texels with their edge rows and columns repeated round them as far as the rim says, as
// RGBA; an alpha-only picture reads as white with its alpha, like the game expects of a mask.
void UiSpriteAtlas::FillStaging(int width, int height, const std::uint8_t* bytes, bool alpha, Rim rim) {
  const int stagingWidth = width + rim.left + rim.right;
  const int stagingHeight = height + rim.top + rim.bottom;
  staging_.resize(static_cast<std::size_t>(stagingWidth) * static_cast<std::size_t>(stagingHeight) * 4);
  std::uint8_t* out = staging_.data();
  for (int y = 0; y < stagingHeight; ++y) {
    // Rows outside the block repeat the nearest edge row: with a top and bottom rim of 2 and
    // height 3, staging rows 0 to 6 read rows 0, 0, 0, 1, 2, 2, 2.
    const int row = std::clamp(y - rim.top, 0, height - 1);
    for (int x = 0; x < stagingWidth; ++x, out += 4) {
      const auto texel = static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                         static_cast<std::size_t>(std::clamp(x - rim.left, 0, width - 1));
      if (alpha) {
        out[0] = out[1] = out[2] = 255;
        out[3] = bytes[texel];
      } else {
        std::copy_n(bytes + texel * 4, 4, out);
      }
    }
  }
}

void UiSpriteAtlas::UploadSlot(int page, ShelfPacker::Spot spot, int width, int height, const std::uint8_t* bytes,
                               bool alpha) {
  // The default Rim is a full gutter on every side, so the block written begins exactly at the
  // slot's corner.
  UploadBlock(page, spot.x + kGutter, spot.y + kGutter, width, height, bytes, alpha, Rim{});
}

void UiSpriteAtlas::UploadBlock(int page, int x, int y, int width, int height, const std::uint8_t* bytes, bool alpha,
                                Rim rim) {
  FillStaging(width, height, bytes, alpha, rim);
  glBindTexture(GL_TEXTURE_2D, pages_[static_cast<std::size_t>(page)].texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x - rim.left, y - rim.top, width + rim.left + rim.right,
                  height + rim.top + rim.bottom, GL_RGBA, GL_UNSIGNED_BYTE, staging_.data());
}

void UiSpriteAtlas::Upload(const engine::Texture2D& texture, Entry& entry) {
  UploadSlot(entry.page, entry.spot, texture.width(), texture.height(), texture.bytes().data(),
             texture.format() == engine::TextureFormat::Alpha8);
  entry.version = texture.version();
  ++uploads_;
}

void UiSpriteAtlas::Prune() {
  apart_.Prune();
  const auto dropped = std::erase_if(entries_, [](const auto& item) { return item.second.source.expired(); });
  // If nothing died, no slot moves and the placements already handed out still hold.
  if (dropped == 0) return;
  // Tallest first packs shelves tightest.
  std::vector<Entry*> living;
  living.reserve(entries_.size());
  for (auto& [key, entry] : entries_) living.push_back(&entry);
  std::sort(living.begin(), living.end(), [](const Entry* a, const Entry* b) { return a->height > b->height; });
  for (Page& page : pages_) page.packer.Clear();
  int pagesUsed = 0;
  if (!reservedSizes_.empty()) {
    // The spots returned are not needed, but the call must come before any sprite is placed, to
    // claim the same room again.
    PlaceReserved();
    pagesUsed = 1;
  }
  for (Entry* entry : living) {
    const std::shared_ptr<engine::Texture2D> texture = entry->source.lock();
    // A slot taken over from a larger texture shrinks to its present owner's size.
    entry->width = texture->width();
    entry->height = texture->height();
    Allocate(*entry);
    // Each living texture is sent again even if unchanged, since its slot may have moved or been
    // overwritten by another's.
    Upload(*texture, *entry);
    pagesUsed = std::max(pagesUsed, entry->page + 1);
  }
  // Pages fill in order, so the empty ones are the last.
  while (static_cast<int>(pages_.size()) > pagesUsed) {
    glDeleteTextures(1, &pages_.back().texture);
    pages_.pop_back();
  }
}

}  // namespace frontend
