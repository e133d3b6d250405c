/*
 * Starts the real program as a child process and checks what only that can show: its help text,
 * its exit codes and a live exchange over its standard streams.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include <unistd.h>

#include "Subprocess.h"

TEST(DicehopExecutable, HelpListsTheCommands) {
  Subprocess game({DicehopExecutable(), "--help"});
  // Reading to the end before waiting keeps the child from blocking on a full pipe.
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
  // The process id keeps test runs going on at the same time out of each other's data.
  std::string folder = ::testing::TempDir() + "dicehop-exe-" + std::to_string(::getpid());
  Subprocess game({DicehopExecutable(), "headless", "--script", "-", "--state", "-", "--data-dir", folder});
  game.Write("frames 4\nstate\n");
  auto first = nlohmann::json::parse(game.ReadLine());
  EXPECT_EQ(first["frame"], 4);
  game.Write("frames 2\nstate\n");
  // Frames add up across commands: 4 and then 2 more give 6.
  EXPECT_EQ(nlohmann::json::parse(game.ReadLine())["frame"], 6);
  game.Write("quit\n");
  EXPECT_EQ(game.Wait(), 0);
  std::filesystem::remove_all(folder);
}
