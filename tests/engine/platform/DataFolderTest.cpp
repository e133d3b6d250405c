/*
 * These tests pin down how the data folder is chosen, created and refused. DefaultPath() only
 * reads the environment, Resolve() turns a choice into an existing absolute folder, and Prepare()
 * reports a path that can't become one. ScopedEnv and TempFolder keep the user's real variables
 * and home out of it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "ScopedEnv.h"
#include "TempFolder.h"
#include "engine/platform/DataFolder.h"

using engine::DataFolder;
using testing::HasSubstr;

namespace fs = std::filesystem;

// An XDG_DATA_HOME that is empty or relative counts as unset and falls through to HOME, while an
// empty HOME leaves nothing to fall back on and throws.
TEST(DataFolder, DefaultComesFromXdgDataHomeThenHome) {
  struct Case {
    const char* name;
    std::optional<std::string> xdg;
    std::optional<std::string> home;
    std::optional<fs::path> expected;  // nullopt: no usable variable
  };
  const Case cases[] = {
      {"xdg wins", "/xdg/data", "/home/u", fs::path("/xdg/data/dicehop")},
      {"no xdg", std::nullopt, "/home/u", fs::path("/home/u/.local/share/dicehop")},
      {"empty xdg", "", "/home/u", fs::path("/home/u/.local/share/dicehop")},
      {"relative xdg", "rel/data", "/home/u", fs::path("/home/u/.local/share/dicehop")},
      {"xdg only", "/xdg/data", std::nullopt, fs::path("/xdg/data/dicehop")},
      {"neither", std::nullopt, std::nullopt, std::nullopt},
      {"empty home", std::nullopt, "", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    if (c.expected) {
      EXPECT_EQ(DataFolder::DefaultPath(), *c.expected);
    } else {
      EXPECT_THROW(DataFolder::DefaultPath(), DataFolder::Error);
    }
  }
}

TEST(DataFolder, ResolveCreatesTheDefaultWithItsParents) {
  TempFolder root;
  ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
  ScopedEnv home("HOME", root.path().string());
  fs::path resolved = DataFolder::Resolve();
  EXPECT_EQ(resolved, root / ".local/share/dicehop");
  EXPECT_TRUE(fs::is_directory(resolved));
}

TEST(DataFolder, AnExplicitFolderOverridesTheEnvironmentAndIsMadeAbsolute) {
  TempFolder root;
  ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
  ScopedEnv home("HOME", std::nullopt);
  // A relative path is passed on purpose, to show that Resolve() makes it absolute. It may climb
  // through "..", so the result is compared with fs::equivalent and not as text.
  fs::path explicitFolder = fs::relative(root / "a" / "b");
  fs::path resolved = DataFolder::Resolve(explicitFolder);
  EXPECT_TRUE(resolved.is_absolute());
  EXPECT_TRUE(fs::equivalent(resolved, root / "a" / "b"));
  EXPECT_EQ(DataFolder::Resolve(resolved), resolved);  // an existing folder is fine
}

TEST(DataFolder, AFileWhereTheFolderShouldBeIsAnErrorNamingThePath) {
  TempFolder root;
  std::ofstream(root / "occupied") << "x";
  // The first target is itself a file; the second has a file as its parent, so creating it fails
  // one level higher. Both must name the requested path in the error.
  const fs::path targets[] = {root / "occupied", root / "occupied" / "below"};
  for (const auto& target : targets) {
    SCOPED_TRACE(target.string());
    try {
      DataFolder::Prepare(target);
      // Reached only when Prepare() returns without throwing.
      ADD_FAILURE() << "expected DataFolder::Error";
    } catch (const DataFolder::Error& error) {
      EXPECT_THAT(error.what(), HasSubstr(target.string()));
      EXPECT_THAT(error.what(), HasSubstr("directory"));
    }
  }
}
