#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/ui/Rect.h"

namespace frontend {

// One glyph at the atlas's base size: its box relative to the pen on the baseline (y up), how
// far the pen moves, and where it sits in the atlas (u, v from 0 to 1, v from the first row).
struct Glyph {
  engine::Rect box;
  float advance = 0;
  engine::Rect uv;
};

// Texels of the atlas: columns x0 to x1 and rows y0 to y1, the ends left out.
struct TexelBox {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;

  bool IsEmpty() const { return x1 <= x0 || y1 <= y0; }
};

// A font's glyphs packed once into an alpha bitmap with stb_truetype: Latin (with Latin-1),
// Cyrillic and common punctuation at kBasePixels, drawn scaled to any size. Beside each glyph's
// coverage lies its outline's (the glyph grown by kOutlineShare of its size), so outlined text
// costs one quad a glyph: the glyph's box and uv grown by kOutlineMargin hold its outline.
// Outlines cost most of the atlas's making and a screen shows few glyphs, so each glyph's is
// baked when it is first drawn (Bake), not with the atlas.
class GlyphAtlas {
 public:
  static constexpr float kBasePixels = 44;
  static constexpr int kSize = 1024;
  // How far the outline reaches, as a share of the text's size.
  static constexpr float kOutlineShare = 0.06f;
  static constexpr int kOversampleX = 2;
  // Round each glyph, at the base size: the outline's reach and a pixel to spare for filtering.
  static constexpr float kOutlineMargin = 4;
  // The same in atlas coordinates.
  static engine::Vector2 OutlineMarginUv() {
    return {kOutlineMargin * kOversampleX / static_cast<float>(kSize), kOutlineMargin / static_cast<float>(kSize)};
  }

  // Throws FrontendError when the file cannot be read or is not a font.
  explicit GlyphAtlas(const std::filesystem::path& fontFile);

  // The interface font: $DICEHOP_FONT, else DejaVu Sans (or the nearest font) from the system's
  // font configuration, else from Debian's fonts-dejavu-core folder. Bold falls back on the
  // regular face. Throws FrontendError naming the package when none is found.
  static std::filesystem::path FindFontFile(bool bold);

  // The glyph for a code point, or '?' for one the atlas does not hold.
  const Glyph& Find(char32_t codePoint) const;
  // Bakes the outline of the glyph Find gives for the code point, once: the texels its quad
  // shows (coverage and outline) are final from then on. Returns those texels the first time,
  // an empty box after that or for a glyph that draws nothing.
  TexelBox Bake(char32_t codePoint);
  float ascent() const { return ascent_; }
  float descent() const { return descent_; }  // negative: below the baseline
  float lineHeight() const { return ascent_ - descent_ + lineGap_; }
  // kSize x kSize bytes of coverage, first row first.
  const std::vector<std::uint8_t>& bitmap() const { return bitmap_; }
  // The same of the outlines' coverage: 0 round the glyphs not baked yet.
  const std::vector<std::uint8_t>& outlineBitmap() const { return outline_; }

 private:
  struct Range {
    char32_t first;
    int count;
    std::size_t glyphIndex;
  };

  // What a glyph's quad shows: its coverage grown by the outline's margin.
  struct Quad {
    TexelBox texels;
    bool baked = false;
  };

  // The glyph's place in glyphs_, or the missing glyph's for a code point the atlas lacks.
  std::size_t IndexOf(char32_t codePoint) const;
  void BakeOutline(const TexelBox& box);
  float CoverageAt(float x, float y, const TexelBox& box) const;

  // Round a glyph's coverage while its outline is baked, clear texels as far as the outline's
  // samples reach past the glyph's quad, so none needs a bounds check.
  static constexpr int kRimX = static_cast<int>(kOutlineShare * kBasePixels * kOversampleX) + 2;
  static constexpr int kRimY = static_cast<int>(kOutlineShare * kBasePixels) + 2;

  std::vector<std::uint8_t> bitmap_;
  std::vector<std::uint8_t> outline_;
  std::vector<float> coverage_;
  std::vector<Glyph> glyphs_;
  std::vector<Quad> quads_;
  std::vector<Range> ranges_;
  std::size_t missingIndex_ = 0;
  float ascent_ = 0;
  float descent_ = 0;
  float lineGap_ = 0;
};

}  // namespace frontend
