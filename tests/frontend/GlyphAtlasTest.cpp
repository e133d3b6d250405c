/*
 * Checks how glyphs are placed in the atlas and how their outlines are baked on demand. Find tells
 * where a glyph lies, Bake writes its outline and returns the texels it touched, or an empty box
 * when there was nothing to do. Most tests turn a glyph's uv rectangle into a texel box with
 * QuadTexels and then compare the coverage and outline bitmaps inside it. The strictest one
 * recomputes each outline texel from its definition and accepts no difference.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <tuple>
#include <vector>

#include "frontend/GlyphAtlas.h"

namespace {

using frontend::GlyphAtlas;
using frontend::TexelBox;

// Built on first use and shared by the tests that call it, so glyphs baked by one stay baked for
// the next. Tests that depend on a glyph's first bake make their own atlas.
GlyphAtlas& Atlas() {
  static const auto atlas = std::make_unique<GlyphAtlas>(GlyphAtlas::FindFontFile(true));
  return *atlas;
}

// A glyph's texels grown by the outline's margin: what its quad samples.
TexelBox QuadTexels(const frontend::Glyph& glyph) {
  // The uv values are floats, so they are rounded to the nearest texel; truncation could lose one
  // to a tiny error. The box is half open: x1 and y1 lie just past the last texel.
  const engine::Vector2 margin = GlyphAtlas::OutlineMarginUv();
  auto texel = [](float uv) { return static_cast<int>(std::lround(uv * GlyphAtlas::kSize)); };
  return {texel(glyph.uv.xMin() - margin.x), texel(glyph.uv.yMin() - margin.y), texel(glyph.uv.xMax() + margin.x),
          texel(glyph.uv.yMax() + margin.y)};
}

// The bitmap has one byte per texel, stored row by row, kSize bytes to a row.
std::uint8_t At(const std::vector<std::uint8_t>& bitmap, int x, int y) {
  return bitmap[static_cast<std::size_t>(y) * GlyphAtlas::kSize + static_cast<std::size_t>(x)];
}

}  // namespace

TEST(GlyphAtlas, EveryGlyphFitsWithItsOutlineMargin) {
  for (char32_t c : {U'!', U'~', U'W', U'ÿ', U'Ж', U'ӿ', U'…', U'€'}) {
    const TexelBox box = QuadTexels(Atlas().Find(c));
    // An empty box is how a glyph that found no room shows, and its margins would prove nothing.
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
    // Find alone does not produce the outline, so the bake must come first. Its result is ignored
    // because the shared atlas may already hold the glyph.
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
        // Counts texels where the outline is more than half opaque and the glyph itself is absent,
        // so an outline hidden under its letter does not pass.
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
  // The atlas has no such character, so the question mark's quad is baked in its place. This must
  // be the question mark's first bake, or the box would come back empty.
  const TexelBox missing = atlas.Bake(U'中');
  EXPECT_EQ(std::tie(missing.x0, missing.y0, missing.x1, missing.y1),
            std::tie(question.x0, question.y0, question.x1, question.y1));
  EXPECT_TRUE(atlas.Bake(U'?').IsEmpty()) << "the same glyph";
}

// Baked as they are first drawn, glyphs come out as they would with every glyph baked, and a
// bake writes nothing outside its own glyph's quad.
TEST(GlyphAtlas, AGlyphBakedOnItsOwnMatchesTheAtlasBakedWhole) {
  GlyphAtlas whole(GlyphAtlas::FindFontFile(true));
  // Runs through every code point up to U+20AC, the highest of those drawn below, so each of them
  // is baked here as well.
  for (char32_t c = 0; c <= U'€'; ++c) whole.Bake(c);
  GlyphAtlas lazy(GlyphAtlas::FindFontFile(true));
  const char32_t drawn[] = {U'€', U'g', U'A', U'Ж', U'…', U'1'};
  // Marks the texels that belong to a drawn glyph's quad. Inside the marks both atlases must
  // agree; outside them the lazy one must still be zero.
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

namespace {

// The outline by its definition: the glyph's coverage drawn shifted eight ways round each texel,
// one copy over another, sampled between texels and clear outside the glyph's quad.
std::uint8_t OutlineByDefinition(const GlyphAtlas& atlas, const TexelBox& box, int x, int y) {
  // Four steps along the axes and four diagonals, where 0.7 on both axes gives a length of about
  // 0.99, so all copies move nearly equally far.
  constexpr float kDirections[8][2] = {{1, 0},       {-1, 0},       {0, 1},       {0, -1},
                                       {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}};
  constexpr float kReach = GlyphAtlas::kBasePixels * GlyphAtlas::kOutlineShare;
  auto at = [&](int px, int py) -> float {
    if (px < box.x0 || py < box.y0 || px >= box.x1 || py >= box.y1) return 0;
    return At(atlas.bitmap(), px, py) / 255.0f;
  };
  // Holds how much still shows through the copies so far. Two copies of half coverage leave 0.5 *
  // 0.5 = 0.25 clear, so the outline is 0.75, which is stored as 191.
  float clear = 1;
  for (const auto& d : kDirections) {
    // The bitmap is stretched sideways by kOversampleX, so the same reach spans that many times
    // more texels in x than in y.
    const float sx = static_cast<float>(x) - d[0] * kReach * GlyphAtlas::kOversampleX;
    const float sy = static_cast<float>(y) - d[1] * kReach;
    // Floor, unlike a cast, also rounds down below zero, which keeps the blend weights sx - fx and
    // sy - fy between 0 and 1.
    const float fx = std::floor(sx), fy = std::floor(sy);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const float top = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * (sx - fx);
    const float bottom = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * (sx - fx);
    clear *= 1 - (top + (bottom - top) * (sy - fy));
  }
  return static_cast<std::uint8_t>(std::lround((1 - clear) * 255));
}

}  // namespace

TEST(GlyphAtlas, TheBakedOutlineIsTheGlyphDrawnShiftedEightWays) {
  GlyphAtlas atlas(GlyphAtlas::FindFontFile(false));
  for (char32_t c : {U'O', U'j', U'W', U'Щ', U'€', U'.'}) {
    atlas.Bake(c);
    const TexelBox box = QuadTexels(atlas.Find(c));
    int differing = 0;
    for (int y = box.y0; y < box.y1; ++y) {
      // Compares exact bytes, so a change to the baker's rounding or sampling shows up here even
      // when the eye could not tell.
      for (int x = box.x0; x < box.x1; ++x) differing += At(atlas.outlineBitmap(), x, y) != OutlineByDefinition(atlas, box, x, y);
    }
    EXPECT_EQ(differing, 0) << "glyph U+" << std::hex << static_cast<int>(c);
  }
}
