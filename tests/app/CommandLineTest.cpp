#include <gtest/gtest.h>

#include "app/CommandLine.h"

TEST(CommandLine, DefaultsToPlayAndKnowsHelp) {
  EXPECT_EQ(CommandLine::Parse({}).command, CommandLine::Command::Play);
  EXPECT_EQ(CommandLine::Parse({"play"}).command, CommandLine::Command::Play);
  EXPECT_EQ(CommandLine::Parse({"--help"}).command, CommandLine::Command::Help);
}

TEST(CommandLine, ReadsEveryHeadlessOption) {
  auto line = CommandLine::Parse({"headless", "--script", "s.txt", "--frames", "5", "--trace", "t.jsonl", "--state",
                                  "-", "--seed", "18446744073709551615", "--data-dir", "d", "--config", "c.json",
                                  "--log-level", "events"});
  ASSERT_EQ(line.command, CommandLine::Command::Headless);
  const HeadlessOptions& o = line.headless;
  EXPECT_EQ(o.scriptPath, "s.txt");
  EXPECT_EQ(o.frames, 5);
  EXPECT_EQ(o.tracePath, "t.jsonl");
  EXPECT_EQ(o.statePath, "-");
  EXPECT_EQ(o.seed, 18446744073709551615ull);
  EXPECT_EQ(o.dataDir, "d");
  EXPECT_EQ(o.configPath, "c.json");
  EXPECT_EQ(o.logLevel, 0);
  EXPECT_EQ(CommandLine::Parse({"headless", "--log-level", "-1"}).headless.logLevel, -1);
  EXPECT_EQ(CommandLine::Parse({"headless"}).headless.frames, 300);
}

TEST(CommandLine, RejectsWhatItCannotRun) {
  const std::vector<std::vector<std::string>> bad{
      {"fly"},
      {"--frobnicate"},
      {"headless", "--frobnicate"},
      {"headless", "--frames"},
      {"headless", "--frames", "-3"},
      {"headless", "--frames", "12x"},
      {"headless", "--seed", "-1"},
      {"headless", "--log-level", "loud"},
      {"play", "--frobnicate"},
  };
  for (const auto& args : bad) {
    EXPECT_THROW(CommandLine::Parse(args), UsageError) << args[0] << " " << (args.size() > 1 ? args[1] : "");
  }
}
