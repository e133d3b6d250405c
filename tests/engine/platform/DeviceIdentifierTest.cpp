/*
 * Checks how a device identifier is made, kept in a `device-id` file and recovered when that file
 * cannot be used. The disk tests each take a fresh TempFolder, call LoadOrCreate, and then look at
 * the files left behind and at the warnings caught by a ConsoleCapture. A second LoadOrCreate on
 * the same folder plays the part of a later run: an equal result means that the identifier came
 * back from disk.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "ConsoleCapture.h"
#include "TempFolder.h"
#include "engine/platform/DeviceIdentifier.h"

using engine::DeviceIdentifier;
using testing::HasSubstr;
using testing::MatchesRegex;

namespace {

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

TEST(DeviceIdentifier, GeneratedIdentifiersAre32LowercaseHexAndDistinct) {
  std::string first = DeviceIdentifier::Generate();
  EXPECT_THAT(first, MatchesRegex("[0-9a-f]{32}"));
  EXPECT_TRUE(DeviceIdentifier::IsWellFormed(first));
  EXPECT_NE(first, DeviceIdentifier::Generate());
}

TEST(DeviceIdentifier, IsStoredOnFirstUseAndTheSameOnEveryLaterRun) {
  TempFolder folder;
  ConsoleCapture console;
  std::string first = DeviceIdentifier::LoadOrCreate(folder.path());
  // The file holds the identifier and one newline, and the binary read makes this an exact
  // comparison.
  EXPECT_EQ(ReadText(folder / "device-id"), first + "\n");
  EXPECT_EQ(DeviceIdentifier::LoadOrCreate(folder.path()), first);
  EXPECT_EQ(console.size(), 0u);
}

TEST(DeviceIdentifier, AStoredIdentifierWithALineEndIsKept) {
  TempFolder folder;
  const std::string stored = "0123456789abcdef0123456789abcdef";
  // The line end is not part of the identifier, so LoadOrCreate must hand back the 32 digits
  // alone.
  std::ofstream(folder / "device-id") << stored << "\r\n";
  EXPECT_EQ(DeviceIdentifier::LoadOrCreate(folder.path()), stored);
}

TEST(DeviceIdentifier, AMalformedFileIsReplacedWithAWarning) {
  const std::string malformed[] = {
      "",
      "0123456789abcdef0123456789abcde",    // 31
      "0123456789abcdef0123456789abcdef0",  // 33
      "0123456789ABCDEF0123456789ABCDEF",   // upper case
      "0123456789abcdef 123456789abcdef",
      "\n0123456789abcdef0123456789abcdef",
  };
  for (const auto& content : malformed) {
    SCOPED_TRACE(content);
    TempFolder folder;
    auto file = folder / "device-id";
    // The temporary stream closes at the end of this statement, so the content is on disk before
    // LoadOrCreate reads it.
    std::ofstream(file) << content;
    ConsoleCapture console;

    std::string identifier = DeviceIdentifier::LoadOrCreate(folder.path());

    EXPECT_TRUE(DeviceIdentifier::IsWellFormed(identifier));
    // An ASSERT, because the next line indexes the first warning.
    ASSERT_EQ(console.Warnings().size(), 1u);
    EXPECT_THAT(console.Warnings()[0], HasSubstr(file.string()));
    EXPECT_EQ(ReadText(folder / "device-id.bad"), content);
    EXPECT_EQ(DeviceIdentifier::LoadOrCreate(folder.path()), identifier);
  }
}

TEST(DeviceIdentifier, AnUnreadableFileIsMovedAsideAndReplaced) {
  TempFolder folder;
  // A folder holding something stands where the file should be. Finding `inside` under the new
  // name shows that it was moved whole, not emptied.
  std::filesystem::create_directories(folder / "device-id" / "inside");
  ConsoleCapture console;
  const std::string identifier = DeviceIdentifier::LoadOrCreate(folder.path());
  EXPECT_EQ(console.Warnings().size(), 1u);
  EXPECT_TRUE(std::filesystem::is_directory(folder / "device-id.bad" / "inside"));
  EXPECT_EQ(DeviceIdentifier::LoadOrCreate(folder.path()), identifier);
}

TEST(DeviceIdentifier, AnUnwritableFolderStillGivesAnIdentifierForThisRun) {
  TempFolder folder;
  ConsoleCapture console;
  // Nothing creates `missing`, so the identifier cannot be stored and the failure costs one
  // warning.
  std::string identifier = DeviceIdentifier::LoadOrCreate(folder / "missing");
  EXPECT_TRUE(DeviceIdentifier::IsWellFormed(identifier));
  EXPECT_EQ(console.Warnings().size(), 1u);
}
