/*
 * Checks that glyphs are packed with room for the outline round them. QuadTexels widens a glyph's
 * uv rectangle by the outline margin and turns it into texel bounds, which the tests hold against
 * the atlas edges and use to read the fill and outline bitmaps through At. The tests share one
 * atlas, built on first use.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "frontend/GlyphAtlas.h"

namespace {

using frontend::GlyphAtlas;

const GlyphAtlas& Atlas() {
  static const auto atlas = std::make_unique<GlyphAtlas>(GlyphAtlas::FindFontFile(true));
  return *atlas;
}

// A glyph's texels grown by the outline's margin: what its quad samples.
struct TexelBox {
  int x0, y0, x1, y1;
};

TexelBox QuadTexels(const frontend::Glyph& glyph) {
  const engine::Vector2 margin = GlyphAtlas::OutlineMarginUv();
  // Float error can leave a product just below a whole texel; rounding, where a plain cast would
  // cut down, keeps the bound from slipping by one.
  auto texel = [](float uv) { return static_cast<int>(std::lround(uv * GlyphAtlas::kSize)); };
  return {texel(glyph.uv.xMin() - margin.x), texel(glyph.uv.yMin() - margin.y), texel(glyph.uv.xMax() + margin.x),
          texel(glyph.uv.yMax() + margin.y)};
}

// Rows lie one after another, kSize bytes each: texel (3, 2) is at 2 * kSize + 3.
std::uint8_t At(const std::vector<std::uint8_t>& bitmap, int x, int y) {
  return bitmap[static_cast<std::size_t>(y) * GlyphAtlas::kSize + static_cast<std::size_t>(x)];
}

}  // namespace

TEST(GlyphAtlas, EveryGlyphFitsWithItsOutlineMargin) {
  for (char32_t c : {U'!', U'~', U'W', U'ÿ', U'Ж', U'ӿ', U'…', U'€'}) {
    const TexelBox box = QuadTexels(Atlas().Find(c));
    EXPECT_FALSE(Atlas().Find(c).box.IsEmpty()) << "U+" << std::hex << static_cast<int>(c) << " was left out";
    EXPECT_GE(box.x0, 0);
    EXPECT_GE(box.y0, 0);
    EXPECT_LE(box.x1, GlyphAtlas::kSize);
    EXPECT_LE(box.y1, GlyphAtlas::kSize);
  }
}

// The outline lies round the glyph and stays inside the glyph's own quad: its rim is clear, or
// the quad would cut the outline off or show a neighbour's.
TEST(GlyphAtlas, TheOutlineSurroundsTheGlyphInsideItsQuad) {
  const auto& fill = Atlas().bitmap();
  const auto& outline = Atlas().outlineBitmap();
  for (char32_t c : {U'I', U'W', U'.', U'Ж', U'g'}) {
    const TexelBox box = QuadTexels(Atlas().Find(c));
    int outlineOnly = 0;
    for (int y = box.y0; y < box.y1; ++y) {
      for (int x = box.x0; x < box.x1; ++x) {
        // x1 and y1 lie one past the box, so the last column is x1 - 1.
        const bool rim = x == box.x0 || y == box.y0 || x == box.x1 - 1 || y == box.y1 - 1;
        if (rim) {
          EXPECT_EQ(At(fill, x, y), 0) << "glyph U+" << std::hex << static_cast<int>(c);
          EXPECT_EQ(At(outline, x, y), 0) << "glyph U+" << std::hex << static_cast<int>(c);
        }
        // Only texels without fill count, so an outline hidden wholly behind its glyph would leave
        // the count at 0.
        if (At(fill, x, y) == 0 && At(outline, x, y) > 128) ++outlineOnly;
      }
    }
    EXPECT_GT(outlineOnly, 0) << "glyph U+" << std::hex << static_cast<int>(c) << " has no outline beside it";
  }
}
