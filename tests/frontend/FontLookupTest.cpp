/*
 * Looks fonts up by family and weight and checks that the path found is a regular file that
 * GlyphAtlas can load. A family that does not exist must still yield a usable file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "frontend/FontLookup.h"
#include "frontend/GlyphAtlas.h"

using frontend::FontLookup;

// Needs the font configuration and fonts-dejavu-core, as the game's set-up installs them.
TEST(FontLookup, FindsTheFaceAskedForOrTheNearestTrueTypeOne) {
  // Without this probe, a machine lacking fonts would fail the test instead of skipping it.
  if (!FontLookup::Find("DejaVu Sans", false)) GTEST_SKIP() << "no font configuration here";
  const struct {
    const char* family;
    bool bold;
    const char* fileName;  // empty: any file will do
  } cases[] = {
      {"DejaVu Sans", false, "DejaVuSans.ttf"},
      {"DejaVu Sans", true, "DejaVuSans-Bold.ttf"},
      {"No Such Family Anywhere", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.family + std::string(c.bold ? " bold" : ""));
    const auto found = FontLookup::Find(c.family, c.bold);
    ASSERT_TRUE(found);
    EXPECT_TRUE(std::filesystem::is_regular_file(*found)) << *found;
    // An unknown family may resolve to a different font on each machine, so its row leaves the
    // name unchecked.
    if (*c.fileName) {
      EXPECT_EQ(found->filename(), c.fileName);
    }
    EXPECT_NO_THROW(frontend::GlyphAtlas atlas(*found)) << "the baker reads what the look-up gives";
  }
}
