/*
 * Turns web-style colour text into a colour with channels from 0 to 1. A leading '#' sends the
 * text to the hexadecimal branch, and anything else is looked up as a name. The two never fall
 * back on each other, and unusable text gives nullopt.
 */
#include "data/HtmlColor.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <string>

namespace {

struct NamedColor {
  std::string_view name;
  std::uint32_t rgb;
};

// Names must be lower case here, because ParseName lowers the input before comparing.
constexpr std::array kNamedColors = {
    NamedColor{"black", 0x000000},   NamedColor{"silver", 0xC0C0C0}, NamedColor{"gray", 0x808080},
    NamedColor{"grey", 0x808080},    NamedColor{"white", 0xFFFFFF},  NamedColor{"maroon", 0x800000},
    NamedColor{"red", 0xFF0000},     NamedColor{"purple", 0x800080}, NamedColor{"fuchsia", 0xFF00FF},
    NamedColor{"magenta", 0xFF00FF}, NamedColor{"green", 0x008000},  NamedColor{"lime", 0x00FF00},
    NamedColor{"olive", 0x808000},   NamedColor{"yellow", 0xFFFF00}, NamedColor{"navy", 0x000080},
    NamedColor{"blue", 0x0000FF},    NamedColor{"teal", 0x008080},   NamedColor{"aqua", 0x00FFFF},
    NamedColor{"cyan", 0x00FFFF},    NamedColor{"orange", 0xFFA500}, NamedColor{"brown", 0xA52A2A},
};

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // The cast to unsigned char matters: std::tolower is undefined for negative char values.
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
  return -1;
}

float Channel(int value, int maxValue) { return static_cast<float>(value) / static_cast<float>(maxValue); }

}  // namespace

std::optional<engine::Color> HtmlColor::Parse(std::string_view text) {
  if (!text.empty() && text.front() == '#') return ParseHex(text.substr(1));
  return ParseName(text);
}

std::optional<engine::Color> HtmlColor::ParseHex(std::string_view digits) {
  const std::size_t length = digits.size();
  if (length != 3 && length != 4 && length != 6 && length != 8) return std::nullopt;
  const std::size_t width = length <= 4 ? 1 : 2;
  // Short forms scale by 15, so "F" gives 15/15 = 1.0, the same as "FF" with 255/255.
  const int maxValue = width == 1 ? 15 : 255;
  // Alpha starts at the maximum, so forms without an alpha digit come out opaque.
  std::array<int, 4> channels{0, 0, 0, maxValue};
  for (std::size_t c = 0; c < length / width; ++c) {
    int value = 0;
    for (std::size_t d = 0; d < width; ++d) {
      const int digit = HexValue(digits[c * width + d]);
      if (digit < 0) return std::nullopt;
      // Digits build up from the left: "A5" gives 10 * 16 + 5 = 165.
      value = value * 16 + digit;
    }
    channels[c] = value;
  }
  return engine::Color{Channel(channels[0], maxValue), Channel(channels[1], maxValue), Channel(channels[2], maxValue),
                       Channel(channels[3], maxValue)};
}

std::optional<engine::Color> HtmlColor::ParseName(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const auto found = std::find_if(kNamedColors.begin(), kNamedColors.end(),
                                  [&](const NamedColor& named) { return named.name == lower; });
  if (found == kNamedColors.end()) return std::nullopt;
  // Red is the top byte: orange, 0xFFA500, splits into 255, 165 and 0.
  return engine::Color{Channel((found->rgb >> 16) & 0xFF, 255), Channel((found->rgb >> 8) & 0xFF, 255),
                       Channel(found->rgb & 0xFF, 255), 1.0f};
}
