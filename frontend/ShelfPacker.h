#pragma once

#include <optional>
#include <vector>

namespace frontend {

// Places boxes on a square page in rows (shelves) from the bottom up: each box goes on the
// lowest shelf tall enough with room left across, else opens a shelf of its own height. Good
// enough for an interface's few dozen small pictures; space is given back only all at once.
class ShelfPacker {
 public:
  struct Spot {
    int x = 0;
    int y = 0;
  };

  explicit ShelfPacker(int size) : size_(size) {}

  // The lower-left corner of a free width x height box, or nothing when the page has no room.
  std::optional<Spot> Place(int width, int height);
  void Clear();
  int size() const { return size_; }

 private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int used = 0;
  };

  int size_;
  int top_ = 0;
  std::vector<Shelf> shelves_;
};

}  // namespace frontend
