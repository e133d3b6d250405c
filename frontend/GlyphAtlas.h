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

// A font's glyphs baked once into an alpha bitmap with stb_truetype: Latin (with Latin-1),
// Cyrillic and common punctuation at kBasePixels, drawn scaled to any size.
class GlyphAtlas {
 public:
  static constexpr float kBasePixels = 44;
  static constexpr int kSize = 1024;

  // Throws FrontendError when the file cannot be read or is not a font.
  explicit GlyphAtlas(const std::filesystem::path& fontFile);

  // The interface font: $DICEHOP_FONT, else DejaVu Sans from Debian's fonts-dejavu-core. Bold
  // falls back on the regular face. Throws FrontendError naming the package when it is missing.
  static std::filesystem::path FindFontFile(bool bold);

  // The glyph for a code point, or '?' for one the atlas does not hold.
  const Glyph& Find(char32_t codePoint) const;
  float ascent() const { return ascent_; }
  float descent() const { return descent_; }  // negative: below the baseline
  float lineHeight() const { return ascent_ - descent_ + lineGap_; }
  // kSize x kSize bytes of coverage, first row first.
  const std::vector<std::uint8_t>& bitmap() const { return bitmap_; }

 private:
  struct Range {
    char32_t first;
    int count;
    std::size_t glyphIndex;
  };

  std::vector<std::uint8_t> bitmap_;
  std::vector<Glyph> glyphs_;
  std::vector<Range> ranges_;
  Glyph missing_;
  float ascent_ = 0;
  float descent_ = 0;
  float lineGap_ = 0;
};

}  // namespace frontend
