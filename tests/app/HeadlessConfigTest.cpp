/*
 * Runs the headless game in-process on configurations it must reject, and checks exit code 1, the
 * error text and what is left on disk. Data folder and configuration both live in a TempFolder,
 * and standard input is empty.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/headless/HeadlessRunner.h"
#include "engine/platform/TempFolder.h"

using testing::HasSubstr;
using testing::StartsWith;

TEST(HeadlessConfig, ABadConfigurationEndsTheRunWithOneLineNamingTheFile) {
  TempFolder folder;
  const std::filesystem::path config = folder / "broken.json";
  // The unnamed stream closes at the end of the statement, so the file is complete before the
  // runner opens it. The Id is text, which is what the expected path Locations[0].Id points at.
  std::ofstream(config) << R"({"Locations": [{"Id": "first"}]})";
  HeadlessOptions options;
  options.dataDir = (folder / "data").string();
  options.configPath = config.string();
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;

  EXPECT_EQ(HeadlessRunner(options, in, out, err).Run(), 1);
  const std::string error = err.str();
  EXPECT_THAT(error, StartsWith("dicehop: " + config.string() + ": Locations[0].Id: "));
  EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1);
  EXPECT_FALSE(std::filesystem::exists(folder / "data" / "pp.dat"));
}

TEST(HeadlessConfig, AConfigurationThatCannotBeUsedLeavesNoDataFolderBehind) {
  TempFolder folder;
  std::ofstream(folder / "broken.json") << R"({"Locations": [{"Id": "first"}]})";
  // The second name is never written, so a malformed file and an absent one are both covered.
  for (const char* config : {"broken.json", "missing.json"}) {
    HeadlessOptions options;
    options.dataDir = (folder / "data").string();
    options.configPath = (folder / config).string();
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(HeadlessRunner(options, in, out, err).Run(), 1) << config;
    EXPECT_THAT(err.str(), HasSubstr(config));
    EXPECT_FALSE(std::filesystem::exists(folder / "data")) << config;
  }
}
