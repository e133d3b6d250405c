/*
 * Feeds HtmlColor::Parse a table of strings, pairing each with the colour it must give or with
 * nullopt where the text must be refused. A single parameterised test covers both outcomes: it
 * first compares whether there is a result at all, then the four channels. Names are tried in
 * lower and mixed case, hex digits in both cases.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "data/HtmlColor.h"

namespace {

struct ColorCase {
  std::string_view text;
  std::optional<engine::Color> expected;
};

void PrintTo(const ColorCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class HtmlColorTest : public testing::TestWithParam<ColorCase> {};

TEST_P(HtmlColorTest, ReadsWebStyleColours) {
  const ColorCase& c = GetParam();
  const std::optional<engine::Color> color = HtmlColor::Parse(c.text);
  ASSERT_EQ(color.has_value(), c.expected.has_value()) << c.text;
  // Both optionals are empty here, so there are no channels to read.
  if (!color) return;
  EXPECT_FLOAT_EQ(color->r, c.expected->r) << c.text;
  EXPECT_FLOAT_EQ(color->g, c.expected->g) << c.text;
  EXPECT_FLOAT_EQ(color->b, c.expected->b) << c.text;
  EXPECT_FLOAT_EQ(color->a, c.expected->a) << c.text;
}

constexpr float k51 = 51.0f / 255.0f;  // 0x33
const engine::Color kOrange{1.0f, 165.0f / 255.0f, 0.0f, 1.0f};

// Short forms double the digit: the last 8 of #0f08 becomes 0x88 = 136, and 136/255 = 8/15.
// Without an alpha part the colour is opaque.
INSTANTIATE_TEST_SUITE_P(
    Forms, HtmlColorTest,
    testing::Values(ColorCase{"#FFA500", kOrange}, ColorCase{"#ffa500", kOrange}, ColorCase{"#FFA500FF", kOrange},
                    ColorCase{"#f00", engine::Color{1, 0, 0, 1}},
                    ColorCase{"#0f08", engine::Color{0, 1, 0, 8.0f / 15.0f}},
                    ColorCase{"#33333333", engine::Color{k51, k51, k51, k51}}, ColorCase{"orange", kOrange},
                    ColorCase{"Navy", engine::Color{0, 0, 128.0f / 255.0f, 1}},
                    ColorCase{"grey", engine::Color{128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1}},
                    // Not colours.
                    ColorCase{"", std::nullopt}, ColorCase{"#", std::nullopt}, ColorCase{"FFA500", std::nullopt},
                    ColorCase{"#FFA50", std::nullopt}, ColorCase{"#FFA500F", std::nullopt},
                    ColorCase{"#GGA500", std::nullopt}, ColorCase{"#FFA500 ", std::nullopt},
                    ColorCase{"#orange", std::nullopt}, ColorCase{"sunset", std::nullopt}));

}  // namespace
