#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include <unistd.h>

#include "Subprocess.h"
#include "engine/platform/TempFolder.h"

using testing::HasSubstr;

TEST(DicehopExecutable, HelpListsTheCommands) {
  Subprocess game({DicehopExecutable(), "--help"});
  std::string text = game.ReadAll();
  EXPECT_EQ(game.Wait(), 0);
  for (const char* word : {"headless", "--script", "--trace", "--state", "--seed", "--data-dir", "--config", "--log-level"}) {
    EXPECT_NE(text.find(word), std::string::npos) << word;
  }
}

TEST(DicehopExecutable, UnknownOptionsExitWithCodeTwo) {
  Subprocess game({DicehopExecutable(), "headless", "--speed", "11"});
  EXPECT_EQ(game.Wait(), 2);
}

// Another program drives the game line by line: each snapshot arrives before the next command is sent.
TEST(DicehopExecutable, ScriptFromStandardInputAnswersLineByLine) {
  std::string folder = ::testing::TempDir() + "dicehop-exe-" + std::to_string(::getpid());
  Subprocess game({DicehopExecutable(), "headless", "--script", "-", "--state", "-", "--data-dir", folder});
  game.Write("frames 4\nstate\n");
  auto first = nlohmann::json::parse(game.ReadLine());
  EXPECT_EQ(first["frame"], 4);
  game.Write("frames 2\nstate\n");
  EXPECT_EQ(nlohmann::json::parse(game.ReadLine())["frame"], 6);
  game.Write("quit\n");
  EXPECT_EQ(game.Wait(), 0);
  std::filesystem::remove_all(folder);
}

// Two games saving into one folder would trample each other's files: the second one says so.
TEST(DicehopExecutable, ASecondGameOnTheSameDataFolderSaysSoAndExitsWithOne) {
  TempFolder folder;
  const std::string dataDir = folder.path().string();
  Subprocess first({DicehopExecutable(), "headless", "--script", "-", "--state", "-", "--data-dir", dataDir});
  first.Write("frames 1\nstate\n");
  ASSERT_FALSE(first.ReadLine().empty());  // set up, so the folder is taken

  const auto runSecond = [&] {
    Subprocess second({"/bin/sh", "-c", "exec \"$0\" headless --frames 1 --data-dir \"$1\" 2>&1", DicehopExecutable(),
                       dataDir});
    const std::string output = second.ReadAll();
    return std::pair{second.Wait(), output};
  };
  const auto [code, output] = runSecond();
  EXPECT_EQ(code, 1);
  EXPECT_THAT(output, HasSubstr("dicehop: data folder " + dataDir + ": another dicehop is using it"));

  first.Write("quit\n");
  EXPECT_EQ(first.Wait(), 0);
  EXPECT_EQ(runSecond().first, 0);
}
