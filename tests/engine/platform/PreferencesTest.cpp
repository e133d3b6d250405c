/*
 * Tests the preference store from the outside: values are set through one Preferences object and
 * read back through another on the same folder, or directly from `prefs.json`. Since both objects
 * share only that file, a matching value proves that it was written and parsed correctly. Other
 * tests plant a bad file or remove the folder first, then check the defaults, the warnings and
 * what was moved aside. ConsoleCapture is set up ahead of the calls whose warnings are counted.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ConsoleCapture.h"
#include "TempFolder.h"
#include "engine/platform/Preferences.h"

using engine::Preferences;
using testing::HasSubstr;

namespace {

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// Directory order is unspecified, so the result suits an exact comparison only when one entry is
// expected.
std::vector<std::string> FolderListing(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  return names;
}

}  // namespace

TEST(Preferences, ValuesAndDeletionsSurviveAReload) {
  TempFolder folder;
  {
    Preferences prefs(folder.path());
    prefs.SetInt("max", INT_MAX);
    prefs.SetInt("min", INT_MIN);
    prefs.SetFloat("volume", 0.1f);
    // UTF-8 bytes, quotes and a newline must all pass through JSON escaping unchanged.
    prefs.SetString("name", "h\xc3\xa9llo \"quoted\"\n");
    prefs.SetString("empty", "");
    prefs.SetInt("gone", 7);
    prefs.DeleteKey("gone");
  }
  Preferences reloaded(folder.path());
  EXPECT_EQ(reloaded.GetInt("max"), INT_MAX);
  EXPECT_EQ(reloaded.GetInt("min"), INT_MIN);
  EXPECT_EQ(reloaded.GetFloat("volume"), 0.1f);  // exact: the float must come back bit for bit
  EXPECT_EQ(reloaded.GetString("name"), "h\xc3\xa9llo \"quoted\"\n");
  // An empty string is a stored value, distinct from a key that was deleted.
  EXPECT_TRUE(reloaded.HasKey("empty"));
  EXPECT_FALSE(reloaded.HasKey("gone"));

  reloaded.DeleteAll();
  // A new store reads the file while `reloaded` is still alive, so the deletion must already be on
  // disk.
  EXPECT_FALSE(Preferences(folder.path()).HasKey("max"));
}

TEST(Preferences, AValueReadAsAnotherKindGivesTheDefault) {
  auto prefs = Preferences::InMemory();
  prefs.SetInt("i", 3);
  prefs.SetFloat("f", 2.5f);
  prefs.SetString("s", "text");
  // Each row gives the result of all three getters for one key, with -1, -1.0f and "dflt" as
  // defaults. For "i", holding 3, GetInt gives 3 but GetFloat gives -1.0f: numbers are not
  // converted between kinds.
  struct Case {
    const char* key;
    int asInt;
    float asFloat;
    std::string asString;
  };
  const Case cases[] = {
      {"i", 3, -1.0f, "dflt"},
      {"f", -1, 2.5f, "dflt"},
      {"s", -1, -1.0f, "text"},
      {"missing", -1, -1.0f, "dflt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(prefs.GetInt(c.key, -1), c.asInt);
    EXPECT_EQ(prefs.GetFloat(c.key, -1.0f), c.asFloat);
    EXPECT_EQ(prefs.GetString(c.key, "dflt"), c.asString);
  }
  // With no file behind it, an in-memory store still reports a successful save.
  EXPECT_TRUE(prefs.Save());
  EXPECT_TRUE(prefs.file().empty());
}

// 1 and 1.0 compare equal as JSON numbers; the change of kind must still reach the file.
TEST(Preferences, ChangingOnlyTheKindOfAValueIsSaved) {
  TempFolder folder;
  {
    Preferences prefs(folder.path());
    prefs.SetInt("k", 1);
    prefs.SetFloat("k", 1.0f);
  }
  Preferences reloaded(folder.path());
  EXPECT_EQ(reloaded.GetFloat("k", -1.0f), 1.0f);
  EXPECT_EQ(reloaded.GetInt("k", -1), -1);
}

TEST(Preferences, IntegersOutsideIntRangeOrOtherJsonKindsReadAsDefaults) {
  TempFolder folder;
  // 9999999999 is above INT_MAX (2147483647) and must not wrap or be clamped. The JSON library
  // parses 5 as unsigned and -5 as signed, so `pos` and `neg` cover both number kinds within
  // range.
  WriteText(folder / "prefs.json",
            R"({"big": 9999999999, "low": -9999999999, "neg": -5, "pos": 5, "flag": true, "list": [1]})");
  Preferences prefs(folder.path());
  EXPECT_EQ(prefs.GetInt("big", -1), -1);
  EXPECT_EQ(prefs.GetInt("low", -1), -1);
  EXPECT_EQ(prefs.GetInt("neg", -1), -5);
  EXPECT_EQ(prefs.GetInt("pos", -1), 5);
  // HasKey looks only at presence, so a value of a kind that no getter returns still counts.
  EXPECT_TRUE(prefs.HasKey("flag"));
  EXPECT_EQ(prefs.GetInt("flag", -1), -1);
  EXPECT_EQ(prefs.GetString("list", "d"), "d");
}

TEST(Preferences, EveryChangeLeavesOnlyAValidFileBehind) {
  TempFolder folder;
  Preferences prefs(folder.path());
  prefs.SetInt("coins", 12);
  prefs.SetString("skin", "red");
  // `prefs` is still alive here, so both changes were written as they were made, with no temporary
  // file left over.
  EXPECT_THAT(FolderListing(folder.path()), testing::ElementsAre("prefs.json"));
  auto stored = nlohmann::json::parse(ReadText(folder / "prefs.json"));
  EXPECT_EQ(stored, (nlohmann::json{{"coins", 12}, {"skin", "red"}}));
}

TEST(Preferences, NonFiniteFloatsAreRefusedAndTheOldValueStays) {
  TempFolder folder;
  ConsoleCapture console;
  Preferences prefs(folder.path());
  prefs.SetFloat("speed", 1.5f);
  // JSON has no notation for infinity or NaN, so such a value could not be read back from the
  // file.
  prefs.SetFloat("speed", std::numeric_limits<float>::infinity());
  prefs.SetFloat("speed", std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(console.Warnings().size(), 2u);
  EXPECT_EQ(Preferences(folder.path()).GetFloat("speed"), 1.5f);
}

TEST(Preferences, AFailedWriteWarnsAndKeepsTheValueInMemory) {
  TempFolder folder;
  auto data = folder / "data";
  std::filesystem::create_directory(data);
  Preferences prefs(data);
  // The folder goes only after the store has loaded, so construction succeeds and the first write
  // fails. This remove works on an empty folder only, which also shows that opening a store writes
  // nothing.
  std::filesystem::remove(data);
  ConsoleCapture console;
  prefs.SetInt("coins", 3);
  EXPECT_EQ(prefs.GetInt("coins"), 3);
  ASSERT_EQ(console.Warnings().size(), 1u);
  EXPECT_THAT(console.Warnings()[0], HasSubstr((data / "prefs.json").string()));
  // The folder is still gone, so an explicit save fails too and says so in its result.
  EXPECT_FALSE(prefs.Save());
}

TEST(Preferences, AnUnusableFileIsMovedAsideWithOneWarningAndTheStoreStartsEmpty) {
  // A cut-off object, an empty file, and two valid JSON texts whose root is not an object: parsing
  // alone is not enough to accept a file.
  const std::string contents[] = {"{\"coins\": 3", "", "[1, 2]", "\"just a string\""};
  for (const auto& content : contents) {
    SCOPED_TRACE(content);
    TempFolder folder;
    auto file = folder / "prefs.json";
    WriteText(file, content);
    ConsoleCapture console;

    Preferences prefs(folder.path());

    EXPECT_FALSE(prefs.HasKey("coins"));
    ASSERT_EQ(console.Warnings().size(), 1u);
    EXPECT_THAT(console.Warnings()[0], HasSubstr(file.string()));
    EXPECT_EQ(ReadText(folder / "prefs.json.bad"), content);
    prefs.SetInt("coins", 1);
    // The store stays usable after the move, and its next change writes a new `prefs.json` under
    // the old name.
    EXPECT_EQ(nlohmann::json::parse(ReadText(file)), (nlohmann::json{{"coins", 1}}));
  }
}

TEST(Preferences, AnUnusableFileNeverReplacesOneMovedAsideBefore) {
  TempFolder folder;
  ConsoleCapture console;
  // Each pass builds a store just to have the planted file moved aside. The second pass finds
  // `.bad` taken and must go on to `.bad.2`.
  for (const char* contents : {"first {", "second {"}) {
    WriteText(folder / "prefs.json", contents);
    Preferences prefs(folder.path());
  }
  EXPECT_EQ(ReadText(folder / "prefs.json.bad"), "first {");
  EXPECT_EQ(ReadText(folder / "prefs.json.bad.2"), "second {");
}

TEST(Preferences, ADirectoryInPlaceOfTheFileIsMovedAside) {
  TempFolder folder;
  std::filesystem::create_directories(folder / "prefs.json" / "inside");
  ConsoleCapture console;
  Preferences prefs(folder.path());
  EXPECT_EQ(console.Warnings().size(), 1u);
  EXPECT_TRUE(std::filesystem::is_directory(folder / "prefs.json.bad" / "inside"));
  prefs.SetInt("coins", 1);
  // Reading through a second store shows that the name was freed for a regular file.
  EXPECT_EQ(Preferences(folder.path()).GetInt("coins"), 1);
}
