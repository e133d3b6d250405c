#include "frontend/GlyphAtlas.h"

#include <stb_truetype.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "frontend/FrontendError.h"

namespace frontend {

namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu/";

struct CodeRange {
  char32_t first;
  int count;
};
// What the game's texts use: Latin with its accents, Cyrillic, dashes, quotes, the ellipsis, the euro.
constexpr CodeRange kRanges[] = {{0x20, 95}, {0xA0, 96}, {0x400, 96}, {0x2010, 23}, {0x20AC, 1}};

std::vector<unsigned char> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw FrontendError("cannot read the font " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

std::filesystem::path GlyphAtlas::FindFontFile(bool bold) {
  if (const char* chosen = std::getenv("DICEHOP_FONT"); chosen && *chosen) return chosen;
  const std::filesystem::path regular = std::filesystem::path(kFontFolder) / "DejaVuSans.ttf";
  const std::filesystem::path heavy = std::filesystem::path(kFontFolder) / "DejaVuSans-Bold.ttf";
  if (bold && std::filesystem::exists(heavy)) return heavy;
  if (std::filesystem::exists(regular)) return regular;
  throw FrontendError("no interface font: " + regular.string() +
                      " is missing (install the Debian package fonts-dejavu-core, or set DICEHOP_FONT to a .ttf file)");
}

GlyphAtlas::GlyphAtlas(const std::filesystem::path& fontFile) : bitmap_(static_cast<std::size_t>(kSize) * kSize) {
  const std::vector<unsigned char> font = ReadFile(fontFile);
  if (font.empty() || stbtt_GetFontOffsetForIndex(font.data(), 0) < 0) {
    throw FrontendError(fontFile.string() + " is not a TrueType font");
  }
  stbtt_fontinfo info;
  if (!stbtt_InitFont(&info, font.data(), stbtt_GetFontOffsetForIndex(font.data(), 0))) {
    throw FrontendError(fontFile.string() + " is not a TrueType font");
  }
  stbtt_GetScaledFontVMetrics(font.data(), 0, kBasePixels, &ascent_, &descent_, &lineGap_);

  std::vector<stbtt_packedchar> packed;
  std::vector<stbtt_pack_range> ranges;
  for (const CodeRange& range : kRanges) packed.resize(packed.size() + static_cast<std::size_t>(range.count));
  std::size_t next = 0;
  for (const CodeRange& range : kRanges) {
    ranges.push_back({kBasePixels, static_cast<int>(range.first), nullptr, range.count, &packed[next], 0, 0});
    ranges_.push_back({range.first, range.count, next});
    next += static_cast<std::size_t>(range.count);
  }
  stbtt_pack_context context;
  if (!stbtt_PackBegin(&context, bitmap_.data(), kSize, kSize, 0, 1, nullptr)) {
    throw FrontendError("cannot start packing the glyph atlas");
  }
  stbtt_PackSetOversampling(&context, 2, 1);
  // Glyphs that do not fit are left with an empty box: they draw as nothing rather than fail.
  stbtt_PackFontRanges(&context, font.data(), 0, ranges.data(), static_cast<int>(ranges.size()));
  stbtt_PackEnd(&context);

  const float texel = 1.0f / kSize;
  for (const stbtt_packedchar& c : packed) {
    Glyph glyph;
    glyph.box = engine::Rect::MinMax({c.xoff, -c.yoff2}, {c.xoff2, -c.yoff});
    glyph.advance = c.xadvance;
    glyph.uv = engine::Rect::MinMax({c.x0 * texel, c.y0 * texel}, {c.x1 * texel, c.y1 * texel});
    glyphs_.push_back(glyph);
  }
  missing_ = Find(U'?');
}

const Glyph& GlyphAtlas::Find(char32_t codePoint) const {
  for (const Range& range : ranges_) {
    if (codePoint >= range.first && codePoint < range.first + static_cast<char32_t>(range.count)) {
      return glyphs_[range.glyphIndex + (codePoint - range.first)];
    }
  }
  return missing_;
}

}  // namespace frontend
