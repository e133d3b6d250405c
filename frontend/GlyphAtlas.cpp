#include "frontend/GlyphAtlas.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "frontend/FontLookup.h"
#include "frontend/FrontendError.h"

namespace frontend {

namespace {

constexpr const char* kFontFamily = "DejaVu Sans";
// Where Debian keeps it, for systems without a font configuration.
constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu/";

struct CodeRange {
  char32_t first;
  int count;
};
// What the game's texts use: Latin with its accents, Cyrillic, dashes, quotes, the ellipsis, the euro.
constexpr CodeRange kRanges[] = {{0x20, 95}, {0xA0, 96}, {0x400, 96}, {0x2010, 23}, {0x20AC, 1}};
// The outline's reach at the base size.
constexpr float kOutlineReach = GlyphAtlas::kBasePixels * GlyphAtlas::kOutlineShare;
constexpr int kOversampleX = GlyphAtlas::kOversampleX;
constexpr int kMarginPixels = static_cast<int>(GlyphAtlas::kOutlineMargin);
// Neighbours' margins must not meet.
constexpr int kPadding = 2 * kMarginPixels * kOversampleX;
// The outline is the glyph drawn shifted eight ways round itself.
constexpr float kOutlineDirections[8][2] = {{1, 0},       {-1, 0},       {0, 1},       {0, -1},
                                            {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}};

// std::floor for the atlas's coordinates, without the library call it costs where the
// processor has no rounding instruction.
float Floor(float value) {
  const auto truncated = static_cast<float>(static_cast<int>(value));
  return truncated > value ? truncated - 1 : truncated;
}

// In one read: byte by byte, a font took milliseconds.
std::vector<unsigned char> ReadFile(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);  // a folder has none
  std::ifstream in(path, std::ios::binary);
  if (error || !in) throw FrontendError("cannot read the font " + path.string());
  std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    throw FrontendError("cannot read the font " + path.string());
  }
  return bytes;
}

}  // namespace

std::filesystem::path GlyphAtlas::FindFontFile(bool bold) {
  if (const char* chosen = std::getenv("DICEHOP_FONT"); chosen && *chosen) return chosen;
  if (auto found = FontLookup::Find(kFontFamily, bold)) return *found;
  const std::filesystem::path regular = std::filesystem::path(kFontFolder) / "DejaVuSans.ttf";
  const std::filesystem::path heavy = std::filesystem::path(kFontFolder) / "DejaVuSans-Bold.ttf";
  if (bold && std::filesystem::exists(heavy)) return heavy;
  if (std::filesystem::exists(regular)) return regular;
  throw FrontendError("no interface font: the font configuration has no TrueType font and " + regular.string() +
                      " is missing (install the Debian package fonts-dejavu-core, or set DICEHOP_FONT to a .ttf file)");
}

GlyphAtlas::GlyphAtlas(const std::filesystem::path& fontFile)
    : bitmap_(static_cast<std::size_t>(kSize) * kSize), outline_(bitmap_.size()) {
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
  // Packed inside a margin of the atlas's edges too, so every glyph has its margin whole.
  constexpr int mx = kMarginPixels * kOversampleX, my = kMarginPixels;
  if (!stbtt_PackBegin(&context, bitmap_.data() + my * kSize + mx, kSize - mx, kSize - my, kSize, kPadding,
                       nullptr)) {
    throw FrontendError("cannot start packing the glyph atlas");
  }
  stbtt_PackSetOversampling(&context, kOversampleX, 1);
  // Glyphs that do not fit are left with an empty box: they draw as nothing rather than fail.
  stbtt_PackFontRanges(&context, font.data(), 0, ranges.data(), static_cast<int>(ranges.size()));
  stbtt_PackEnd(&context);

  const float texel = 1.0f / kSize;
  for (const stbtt_packedchar& c : packed) {
    // The packer's places lie inside the atlas's margin.
    const auto x0 = static_cast<float>(c.x0 + mx), y0 = static_cast<float>(c.y0 + my);
    const auto x1 = static_cast<float>(c.x1 + mx), y1 = static_cast<float>(c.y1 + my);
    Glyph glyph;
    glyph.box = engine::Rect::MinMax({c.xoff, -c.yoff2}, {c.xoff2, -c.yoff});
    glyph.advance = c.xadvance;
    glyph.uv = engine::Rect::MinMax({x0 * texel, y0 * texel}, {x1 * texel, y1 * texel});
    glyphs_.push_back(glyph);
    Quad quad;
    if (c.x1 > c.x0 && c.y1 > c.y0) quad.texels = {c.x0, c.y0, c.x1 + 2 * mx, c.y1 + 2 * my};
    quads_.push_back(quad);
  }
  missingIndex_ = IndexOf(U'?');
}

std::size_t GlyphAtlas::IndexOf(char32_t codePoint) const {
  for (const Range& range : ranges_) {
    if (codePoint >= range.first && codePoint < range.first + static_cast<char32_t>(range.count)) {
      return range.glyphIndex + (codePoint - range.first);
    }
  }
  return missingIndex_;
}

const Glyph& GlyphAtlas::Find(char32_t codePoint) const { return glyphs_[IndexOf(codePoint)]; }

TexelBox GlyphAtlas::Bake(char32_t codePoint) {
  Quad& quad = quads_[IndexOf(codePoint)];
  if (quad.baked || quad.texels.IsEmpty()) return {};
  quad.baked = true;
  BakeOutline(quad.texels);
  return quad.texels;
}

// The coverage at a point between texels, none outside the glyph's own rectangle: read from the
// glyph's coverage with its clear rim, at the same atlas coordinates.
float GlyphAtlas::CoverageAt(float x, float y, const TexelBox& box) const {
  const float fx = Floor(x), fy = Floor(y);
  const int ix = static_cast<int>(fx) - box.x0 + kRimX, iy = static_cast<int>(fy) - box.y0 + kRimY;
  const std::size_t width = static_cast<std::size_t>(box.x1 - box.x0 + 2 * kRimX);
  const float* row = coverage_.data() + static_cast<std::size_t>(iy) * width + static_cast<std::size_t>(ix);
  const float tx = x - fx, ty = y - fy;
  const float top = row[0] + (row[1] - row[0]) * tx;
  const float bottom = row[width] + (row[width + 1] - row[width]) * tx;
  return top + (bottom - top) * ty;
}

// As the eight shifted copies would cover the texel, one over another. Only the glyph's own
// coverage counts, so a glyph's outline is the same whichever were baked before it.
void GlyphAtlas::BakeOutline(const TexelBox& box) {
  const int width = box.x1 - box.x0 + 2 * kRimX;
  coverage_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(box.y1 - box.y0 + 2 * kRimY), 0.0f);
  for (int y = box.y0; y < box.y1; ++y) {
    for (int x = box.x0; x < box.x1; ++x) {
      coverage_[static_cast<std::size_t>(y - box.y0 + kRimY) * static_cast<std::size_t>(width) +
                static_cast<std::size_t>(x - box.x0 + kRimX)] =
          bitmap_[static_cast<std::size_t>(y) * kSize + static_cast<std::size_t>(x)] / 255.0f;
    }
  }
  for (int y = box.y0; y < box.y1; ++y) {
    for (int x = box.x0; x < box.x1; ++x) {
      float clear = 1;
      for (const auto& d : kOutlineDirections) {
        clear *= 1 - CoverageAt(static_cast<float>(x) - d[0] * kOutlineReach * kOversampleX,
                                static_cast<float>(y) - d[1] * kOutlineReach, box);
      }
      outline_[static_cast<std::size_t>(y) * kSize + static_cast<std::size_t>(x)] =
          static_cast<std::uint8_t>(std::lround((1 - clear) * 255));
    }
  }
}

}  // namespace frontend
