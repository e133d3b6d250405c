#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace frontend {

class GlyphAtlas;

// One glyph placed on the screen: where it goes (pixels, y up) and which part of the atlas it shows.
struct GlyphQuad {
  engine::Rect position;
  engine::Rect uv;  // v from the atlas's first row: position's bottom edge takes uv's yMax
  char32_t codePoint = 0;
};

// Lays UTF-8 text out in a box: lines broken at newlines and, where a line would run past the
// box, at the last space (or inside a word too long for any line), then aligned by the anchor.
// Text taller than the box runs over its edge, as labels do. Reuses its storage between calls.
class TextLayout {
 public:
  void Lay(const GlyphAtlas& atlas, std::string_view text, float pixelSize, const engine::Rect& box,
           engine::TextAnchor alignment);

  const std::vector<GlyphQuad>& quads() const { return quads_; }
  int lineCount() const { return static_cast<int>(lines_.size()); }

 private:
  struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;  // one past the last code point drawn
    float width = 0;      // in atlas units, trailing blanks left out
  };

  void Decode(std::string_view text);
  void BreakLines(const GlyphAtlas& atlas, float maxWidth);
  void EndLine(const GlyphAtlas& atlas, std::size_t begin, std::size_t end);
  void Place(const GlyphAtlas& atlas, float scale, const engine::Rect& box, engine::TextAnchor alignment);

  std::vector<char32_t> codePoints_;
  std::vector<Line> lines_;
  std::vector<GlyphQuad> quads_;
};

}  // namespace frontend
