/*
 * Looks up a font file by family and weight through fontconfig, or finds nothing when built
 * without it. Find describes the wanted face as a pattern, lets fontconfig pick the nearest one,
 * and accepts it only if it is a TrueType file's first face.
 */
#include "frontend/FontLookup.h"

#ifdef DICEHOP_WITH_FONTCONFIG
#include <fontconfig/fontconfig.h>

#include <memory>
#endif

namespace frontend {

#ifdef DICEHOP_WITH_FONTCONFIG

namespace {

struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

}  // namespace

std::optional<std::filesystem::path> FontLookup::Find(const std::string& family, bool bold) {
  // This configuration belongs to the caller, so every path past the null check must reach
  // FcConfigDestroy.
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return std::nullopt;
  Pattern wanted(FcPatternCreate());
  FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(wanted.get(), FC_SLANT, FC_SLANT_ROMAN);
  // The glyph baker reads TrueType outlines, from the first face of a file.
  FcPatternAddString(wanted.get(), FC_FONTFORMAT, reinterpret_cast<const FcChar8*>("TrueType"));
  // Matching expects the configuration's rules and then the defaults to be filled in beforehand.
  FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result = FcResultNoMatch;
  Pattern found(FcFontMatch(config, wanted.get(), &result));
  std::optional<std::filesystem::path> path;
  FcChar8* file = nullptr;
  FcChar8* format = nullptr;
  int index = 0;
  // The match is only the closest font, so the requested format may not be met and is checked
  // again. A face without an index counts as index 0. The strings belong to the found pattern, so
  // the path is copied while it lives.
  if (found && FcPatternGetString(found.get(), FC_FILE, 0, &file) == FcResultMatch &&
      FcPatternGetString(found.get(), FC_FONTFORMAT, 0, &format) == FcResultMatch &&
      std::string(reinterpret_cast<const char*>(format)) == "TrueType" &&
      (FcPatternGetInteger(found.get(), FC_INDEX, 0, &index) != FcResultMatch || index == 0)) {
    path = std::filesystem::path(reinterpret_cast<const char*>(file));
  }
  FcConfigDestroy(config);
  return path;
}

#else

std::optional<std::filesystem::path> FontLookup::Find(const std::string&, bool) { return std::nullopt; }

#endif

}  // namespace frontend
