#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <tuple>
#include <vector>

#include "frontend/GlyphAtlas.h"

namespace {

using frontend::GlyphAtlas;
using frontend::TexelBox;

GlyphAtlas& Atlas() {
  static const auto atlas = std::make_unique<GlyphAtlas>(GlyphAtlas::FindFontFile(true));
  return *atlas;
}

// A glyph's texels grown by the outline's margin: what its quad samples.
TexelBox QuadTexels(const frontend::Glyph& glyph) {
  const engine::Vector2 margin = GlyphAtlas::OutlineMarginUv();
  auto texel = [](float uv) { return static_cast<int>(std::lround(uv * GlyphAtlas::kSize)); };
  return {texel(glyph.uv.xMin() - margin.x), texel(glyph.uv.yMin() - margin.y), texel(glyph.uv.xMax() + margin.x),
          texel(glyph.uv.yMax() + margin.y)};
}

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
    Atlas().Bake(c);
    const TexelBox box = QuadTexels(Atlas().Find(c));
    int outlineOnly = 0;
    for (int y = box.y0; y < box.y1; ++y) {
      for (int x = box.x0; x < box.x1; ++x) {
        const bool rim = x == box.x0 || y == box.y0 || x == box.x1 - 1 || y == box.y1 - 1;
        if (rim) {
          EXPECT_EQ(At(fill, x, y), 0) << "glyph U+" << std::hex << static_cast<int>(c);
          EXPECT_EQ(At(outline, x, y), 0) << "glyph U+" << std::hex << static_cast<int>(c);
        }
        if (At(fill, x, y) == 0 && At(outline, x, y) > 128) ++outlineOnly;
      }
    }
    EXPECT_GT(outlineOnly, 0) << "glyph U+" << std::hex << static_cast<int>(c) << " has no outline beside it";
  }
}

TEST(GlyphAtlas, BakesAGlyphOnceAndOneItLacksAsTheQuestionMark) {
  GlyphAtlas atlas(GlyphAtlas::FindFontFile(false));
  const TexelBox a = QuadTexels(atlas.Find(U'A'));
  const TexelBox baked = atlas.Bake(U'A');
  EXPECT_EQ(std::tie(baked.x0, baked.y0, baked.x1, baked.y1), std::tie(a.x0, a.y0, a.x1, a.y1)) << "its quad's texels";
  EXPECT_TRUE(atlas.Bake(U'A').IsEmpty()) << "baked before";
  EXPECT_TRUE(atlas.Bake(U' ').IsEmpty()) << "a blank draws nothing";
  const TexelBox question = QuadTexels(atlas.Find(U'?'));
  const TexelBox missing = atlas.Bake(U'中');
  EXPECT_EQ(std::tie(missing.x0, missing.y0, missing.x1, missing.y1),
            std::tie(question.x0, question.y0, question.x1, question.y1));
  EXPECT_TRUE(atlas.Bake(U'?').IsEmpty()) << "the same glyph";
}

// Baked as they are first drawn, glyphs come out as they would with every glyph baked, and a
// bake writes nothing outside its own glyph's quad.
TEST(GlyphAtlas, AGlyphBakedOnItsOwnMatchesTheAtlasBakedWhole) {
  GlyphAtlas whole(GlyphAtlas::FindFontFile(true));
  for (char32_t c = 0; c <= U'€'; ++c) whole.Bake(c);
  GlyphAtlas lazy(GlyphAtlas::FindFontFile(true));
  const char32_t drawn[] = {U'€', U'g', U'A', U'Ж', U'…', U'1'};
  std::vector<bool> inQuad(whole.outlineBitmap().size());
  for (char32_t c : drawn) {
    lazy.Bake(c);
    const TexelBox box = QuadTexels(lazy.Find(c));
    for (int y = box.y0; y < box.y1; ++y) {
      for (int x = box.x0; x < box.x1; ++x) inQuad[static_cast<std::size_t>(y) * GlyphAtlas::kSize + static_cast<std::size_t>(x)] = true;
    }
  }
  EXPECT_EQ(lazy.bitmap(), whole.bitmap()) << "coverage comes with the atlas";
  int differing = 0;
  int strays = 0;
  for (std::size_t i = 0; i < inQuad.size(); ++i) {
    if (inQuad[i] && lazy.outlineBitmap()[i] != whole.outlineBitmap()[i]) ++differing;
    if (!inQuad[i] && lazy.outlineBitmap()[i] != 0) ++strays;
  }
  EXPECT_EQ(differing, 0) << "outline texels of the drawn glyphs";
  EXPECT_EQ(strays, 0) << "outline texels outside the drawn glyphs' quads";
}
