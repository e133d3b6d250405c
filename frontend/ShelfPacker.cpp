/*
 * Fills a page with stacked shelves, each box going to the left end of the free space on its
 * shelf. Shelves keep their height once opened, and between equally high ones the earliest wins.
 */
#include "frontend/ShelfPacker.h"

namespace frontend {

std::optional<ShelfPacker::Spot> ShelfPacker::Place(int width, int height) {
  if (width <= 0 || height <= 0 || width > size_ || height > size_) return std::nullopt;
  // The snuggest shelf wastes the least height above the box.
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves_) {
    if (shelf.height < height || size_ - shelf.used < width) continue;
    if (!best || shelf.height < best->height) best = &shelf;
  }
  if (!best) {
    if (size_ - top_ < height) return std::nullopt;
    // After a first box 10 high, the next new shelf starts at y 10.
    shelves_.push_back({top_, height, 0});
    top_ += height;
    best = &shelves_.back();
  }
  const Spot spot{best->used, best->y};
  best->used += width;
  return spot;
}

void ShelfPacker::Clear() {
  top_ = 0;
  shelves_.clear();
}

}  // namespace frontend
