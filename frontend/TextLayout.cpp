/*
 * Turns a UTF-8 string into glyph quads in three passes: the text is decoded to code points, these
 * are cut into lines, and each line's glyphs get screen positions. Lines are index ranges into the
 * code points, so those must not change between the passes. Breaking measures in atlas units; only
 * placing scales to pixels. Each new layout discards the last one's quads and lines.
 */
#include "frontend/TextLayout.h"

#include "frontend/GlyphAtlas.h"

namespace frontend {

namespace {

constexpr char32_t kReplacement = U'?';

// One code point from UTF-8 at `at`, which moves past it; broken sequences read as '?'.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  // The lead byte tells how many bytes follow; a stray continuation byte, 0x80 to 0xBF, gives -1.
  // For C3 A9, extra is 1, the lead keeps 0xC3 & 0x1F = 3, and (3 << 6) | 0x29 makes 233, U+00E9.
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0) return kReplacement;
  char32_t value = lead & (0x3F >> extra);
  for (; extra > 0; --extra) {
    // The byte that breaks the sequence is not consumed, so the next call reads it afresh as a
    // lead.
    if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) return kReplacement;
    value = (value << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
  }
  return value;
}

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t'; }

enum class Column { Left, Center, Right };
enum class Row { Upper, Middle, Lower };

Column ColumnOf(engine::TextAnchor anchor) {
  switch (anchor) {
    case engine::TextAnchor::UpperLeft:
    case engine::TextAnchor::MiddleLeft:
    case engine::TextAnchor::LowerLeft: return Column::Left;
    case engine::TextAnchor::UpperRight:
    case engine::TextAnchor::MiddleRight:
    case engine::TextAnchor::LowerRight: return Column::Right;
    default: return Column::Center;
  }
}

Row RowOf(engine::TextAnchor anchor) {
  switch (anchor) {
    case engine::TextAnchor::UpperLeft:
    case engine::TextAnchor::UpperCenter:
    case engine::TextAnchor::UpperRight: return Row::Upper;
    case engine::TextAnchor::LowerLeft:
    case engine::TextAnchor::LowerCenter:
    case engine::TextAnchor::LowerRight: return Row::Lower;
    default: return Row::Middle;
  }
}

}  // namespace

void TextLayout::Lay(const GlyphAtlas& atlas, std::string_view text, float pixelSize, const engine::Rect& box,
                     engine::TextAnchor alignment) {
  quads_.clear();
  lines_.clear();
  // Stops before the division by scale below, leaving no quads and a line count of 0.
  if (pixelSize <= 0) return;
  const float scale = pixelSize / GlyphAtlas::kBasePixels;
  Decode(text);
  BreakLines(atlas, box.size().x / scale);
  Place(atlas, scale, box, alignment);
}

void TextLayout::Decode(std::string_view text) {
  codePoints_.clear();
  for (std::size_t at = 0; at < text.size();) codePoints_.push_back(NextCodePoint(text, at));
}

void TextLayout::BreakLines(const GlyphAtlas& atlas, float maxWidth) {
  std::size_t begin = 0;
  float width = 0;
  std::size_t lastBlank = std::string_view::npos;
  for (std::size_t i = 0; i < codePoints_.size(); ++i) {
    const char32_t c = codePoints_[i];
    if (c == U'\n') {
      EndLine(atlas, begin, i);
      begin = i + 1;
      width = 0;
      lastBlank = std::string_view::npos;
      continue;
    }
    const float advance = atlas.Find(c).advance;
    // Blanks never force a break, and i > begin keeps at least one code point on a line however
    // narrow the box. With a width of 5 and advances of 1, "ab cdef" overflows at 'e': the line
    // ends at the blank, the next begins at 'c', and the width is counted again as 2 before 'e' is
    // added.
    if (!IsBlank(c) && width + advance > maxWidth && i > begin) {
      // Break at the last blank of the line, or inside a word that fills a line by itself.
      const std::size_t breakAt = lastBlank != std::string_view::npos ? lastBlank : i;
      EndLine(atlas, begin, breakAt);
      begin = lastBlank != std::string_view::npos ? lastBlank + 1 : i;
      width = 0;
      for (std::size_t j = begin; j < i; ++j) width += atlas.Find(codePoints_[j]).advance;
      lastBlank = std::string_view::npos;
    }
    if (IsBlank(c)) lastBlank = i;
    width += advance;
  }
  // Runs even with no code points left, so empty text makes one empty line and a final newline
  // adds one.
  EndLine(atlas, begin, codePoints_.size());
}

void TextLayout::EndLine(const GlyphAtlas& atlas, std::size_t begin, std::size_t end) {
  Line line{begin, end, 0};
  // Only the width leaves out trailing blanks, so they do not shift centred or right-aligned text;
  // the line's range keeps them.
  std::size_t visibleEnd = end;
  while (visibleEnd > begin && IsBlank(codePoints_[visibleEnd - 1])) --visibleEnd;
  for (std::size_t i = begin; i < visibleEnd; ++i) line.width += atlas.Find(codePoints_[i]).advance;
  lines_.push_back(line);
}

void TextLayout::Place(const GlyphAtlas& atlas, float scale, const engine::Rect& box, engine::TextAnchor alignment) {
  const float lineHeight = atlas.lineHeight() * scale;
  const float blockHeight = lineHeight * static_cast<float>(lines_.size());
  float top = box.yMax();
  // With y up, a box from 0 to 100 and a block of 40 start at 70 for Middle and at 40 for Lower.
  if (RowOf(alignment) == Row::Middle) top -= (box.size().y - blockHeight) * 0.5f;
  if (RowOf(alignment) == Row::Lower) top = box.yMin() + blockHeight;
  const Column column = ColumnOf(alignment);
  for (std::size_t l = 0; l < lines_.size(); ++l) {
    const Line& line = lines_[l];
    const float baseline = top - atlas.ascent() * scale - lineHeight * static_cast<float>(l);
    float pen = box.xMin();
    if (column == Column::Center) pen += (box.size().x - line.width * scale) * 0.5f;
    if (column == Column::Right) pen = box.xMax() - line.width * scale;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const Glyph& glyph = atlas.Find(codePoints_[i]);
      // A glyph with an empty box, such as a space, adds no quad but still moves the pen.
      if (!glyph.box.IsEmpty()) {
        quads_.push_back({engine::Rect::MinMax({pen + glyph.box.xMin() * scale, baseline + glyph.box.yMin() * scale},
                                               {pen + glyph.box.xMax() * scale, baseline + glyph.box.yMax() * scale}),
                          glyph.uv, codePoints_[i]});
      }
      pen += glyph.advance * scale;
    }
  }
}

}  // namespace frontend
