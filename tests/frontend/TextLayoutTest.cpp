/*
 * Lays out text with a real font and checks line breaks, placement in the box and the choice of
 * glyphs. The cases share one baked atlas, apart from the last, which needs a bake that fails.
 * Positions are compared through the bounds of the drawn quads and with tolerances, since exact
 * letter shapes depend on the font found.
 */
#include <gtest/gtest.h>

#include <memory>

#include "frontend/FrontendError.h"
#include "frontend/GlyphAtlas.h"
#include "frontend/TextLayout.h"

namespace {

using engine::TextAnchor;

// Baked once: the atlas takes a moment, and every case reads it only.
const frontend::GlyphAtlas& Atlas() {
  // Built on the first call and kept, so later changes to the font setting do not affect it.
  static const auto atlas = std::make_unique<frontend::GlyphAtlas>(frontend::GlyphAtlas::FindFontFile(false));
  return *atlas;
}

struct Extent {
  // The limits start inside out so that the first quad replaces all four. A layout without quads
  // keeps left greater than right.
  float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
};

Extent Bounds(const frontend::TextLayout& layout) {
  Extent e;
  for (const auto& q : layout.quads()) {
    e.left = std::min(e.left, q.position.xMin());
    e.right = std::max(e.right, q.position.xMax());
    e.bottom = std::min(e.bottom, q.position.yMin());
    e.top = std::max(e.top, q.position.yMax());
  }
  return e;
}

}  // namespace

TEST(TextLayout, AlignsTheBlockInsideItsBox) {
  const engine::Rect box{100, 100, 400, 200};
  frontend::TextLayout layout;
  struct Case {
    TextAnchor anchor;
    int column;  // -1 left, 0 centre, 1 right
    int row;     // 1 upper, 0 middle, -1 lower
  };
  const Case cases[] = {{TextAnchor::UpperLeft, -1, 1},   {TextAnchor::MiddleCenter, 0, 0},
                        {TextAnchor::LowerRight, 1, -1},  {TextAnchor::UpperCenter, 0, 1},
                        {TextAnchor::MiddleLeft, -1, 0},  {TextAnchor::LowerCenter, 0, -1}};
  for (const Case& c : cases) {
    layout.Lay(Atlas(), "Level 12", 40, box, c.anchor);
    ASSERT_EQ(layout.quads().size(), 7u) << "the blank draws nothing";
    const Extent e = Bounds(layout);
    // Gaps are measured to the quads rather than to the line's full advance and height, so even an
    // aligned edge may leave a small one.
    const float leftGap = e.left - box.xMin();
    const float rightGap = box.xMax() - e.right;
    const float bottomGap = e.bottom - box.yMin();
    const float topGap = box.yMax() - e.top;
    if (c.column < 0) { EXPECT_LT(leftGap, 5); }
    if (c.column > 0) { EXPECT_LT(rightGap, 5); }
    if (c.column == 0) { EXPECT_NEAR(leftGap, rightGap, 4); }
    if (c.row > 0) { EXPECT_LT(topGap, 15); }
    if (c.row < 0) { EXPECT_LT(bottomGap, 15); }
    if (c.row == 0) { EXPECT_NEAR(topGap, bottomGap, 12); }
  }
}

TEST(TextLayout, WrapsAtBlanksAndNewlinesAndSplitsWordsTooLongForAnyLine) {
  frontend::TextLayout layout;
  layout.Lay(Atlas(), "one two three", 40, {0, 0, 2000, 100}, TextAnchor::UpperLeft);
  EXPECT_EQ(layout.lineCount(), 1);
  // At this width no two of the words fit on one line, hence three lines.
  layout.Lay(Atlas(), "one two three", 40, {0, 0, 120, 100}, TextAnchor::UpperLeft);
  EXPECT_EQ(layout.lineCount(), 3);
  EXPECT_LE(Bounds(layout).right, 120);
  layout.Lay(Atlas(), "one\ntwo", 40, {0, 0, 2000, 100}, TextAnchor::UpperLeft);
  EXPECT_EQ(layout.lineCount(), 2);
  layout.Lay(Atlas(), "unbreakable", 40, {0, 0, 60, 100}, TextAnchor::UpperLeft);
  EXPECT_GT(layout.lineCount(), 2);
  EXPECT_EQ(layout.quads().size(), 11u) << "every letter is still drawn";
  // The layout object is reused, so empty text must also clear the eleven quads of the previous
  // call.
  layout.Lay(Atlas(), "", 40, {0, 0, 60, 100}, TextAnchor::UpperLeft);
  EXPECT_TRUE(layout.quads().empty());
}

TEST(TextLayout, ReadsUtf8AndDrawsUnknownCodePointsAsAQuestionMark) {
  // A code point without a glyph of its own gets the question mark's, so comparing uv tells the
  // two cases apart.
  const frontend::Glyph& question = Atlas().Find(U'?');
  EXPECT_NE(Atlas().Find(U'Ж').uv, question.uv);
  EXPECT_NE(Atlas().Find(U'é').uv, question.uv);
  EXPECT_EQ(Atlas().Find(U'\U0001F600').uv, question.uv);
  frontend::TextLayout layout;
  // Five bytes make three quads: two bytes for each letter, then 0xff, which can never occur in
  // valid UTF-8.
  layout.Lay(Atlas(), "Жé\xff", 40, {0, 0, 500, 100}, TextAnchor::UpperLeft);
  ASSERT_EQ(layout.quads().size(), 3u) << "a broken byte is one replacement, not a crash";
  EXPECT_EQ(layout.quads()[2].uv, question.uv);
}

TEST(TextLayout, AMissingFontFileIsNamedInTheError) {
  ::setenv("DICEHOP_FONT", "/nonexistent/font.ttf", 1);
  try {
    // A new atlas is needed because the shared one may already be baked with a working font.
    frontend::GlyphAtlas atlas(frontend::GlyphAtlas::FindFontFile(false));
    FAIL() << "a missing font must not bake";
  } catch (const frontend::FrontendError& error) {
    EXPECT_NE(std::string(error.what()).find("/nonexistent/font.ttf"), std::string::npos) << error.what();
  }
  ::unsetenv("DICEHOP_FONT");
}
