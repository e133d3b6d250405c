#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Color.h"

// Colours written the way web pages write them: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA"
// (hexadecimal digits in either case) or one of the basic colour names ("orange", "navy", ...).
class HtmlColor {
 public:
  // nullopt when the text is none of these.
  static std::optional<engine::Color> Parse(std::string_view text);

 private:
  static std::optional<engine::Color> ParseHex(std::string_view digits);
  static std::optional<engine::Color> ParseName(std::string_view name);
};
