/*
 * Pins down what the command line accepts: each test hands argument lists, without a program name,
 * to CommandLine::Parse and checks the returned struct or the UsageError it throws. The result
 * carries the chosen command and a separate options member for headless, play, save and level, so
 * a test checks the command first where the options depend on it. File names are only compared as
 * text. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

// An empty list is valid and means play.
TEST(CommandLine, DefaultsToPlayAndKnowsHelp) {
  EXPECT_EQ(CommandLine::Parse({}).command, CommandLine::Command::Play);
  EXPECT_EQ(CommandLine::Parse({"play"}).command, CommandLine::Command::Play);
  EXPECT_EQ(CommandLine::Parse({"--help"}).command, CommandLine::Command::Help);
}

// Parse reports a help request as Command::Help and puts the command it was asked about in
// helpFor. Help wins over an unknown option, as the headless row with --frobnicate shows, but not
// over an unknown command.
TEST(CommandLine, EveryCommandHasItsOwnHelp) {
  using Command = CommandLine::Command;
  const struct {
    std::vector<std::string> args;
    Command helpFor;
    const char* option;  // an option only that command's help names
  } cases[] = {
      {{"--help"}, Command::Help, "--bench-frames"},
      {{"play", "--help"}, Command::Play, "--fullscreen"},
      {{"--size", "600x800", "-h"}, Command::Play, "--fullscreen"},
      {{"headless", "--help"}, Command::Headless, "--frames N           frames to run when there is no script"},
      {{"headless", "--frobnicate", "--help"}, Command::Headless, "--state FILE"},
      {{"level", "--help"}, Command::Level, "--format F"},
      {{"level", "--seed", "3", "-h"}, Command::Level, "standard"},
      {{"save", "--help"}, Command::Save, "--out FILE"},
      {{"save", "decode", "--help"}, Command::Save, "decode FILE"},
  };
  // A failed ASSERT_EQ ends the whole test, not just this row; the trace names the arguments that
  // caused it.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const auto line = CommandLine::Parse(c.args);
    ASSERT_EQ(line.command, Command::Help);
    EXPECT_EQ(line.helpFor, c.helpFor);
    // A plain substring search, so the headless row with its run of spaces also fixes the column
    // layout of that help line.
    EXPECT_NE(CommandLine::HelpText(line.helpFor).find(c.option), std::string::npos);
  }
  EXPECT_EQ(CommandLine::HelpText(Command::Level).find("--fullscreen"), std::string::npos) << "one command's options";
  EXPECT_THROW(CommandLine::Parse({"fly", "--help"}), UsageError) << "an unknown command stays unknown";
}

TEST(CommandLine, PrintsItsVersion) {
  EXPECT_EQ(CommandLine::Parse({"--version"}).command, CommandLine::Command::Version);
  // rfind with position 0 can match only at the start, which makes this a prefix check that leaves
  // the version number itself free.
  EXPECT_EQ(CommandLine::VersionText().rfind("dicehop ", 0), 0u);
  EXPECT_THROW(CommandLine::Parse({"--version", "x"}), UsageError);
}

// Gives each option a distinct value, so that one stored in the wrong field shows up.
TEST(CommandLine, ReadsEveryHeadlessOption) {
  // The seed is the largest unsigned 64-bit value; reading it through a signed type would lose it.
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
  // The level can be given by name or by number: "events" is 0, and below "-1" is taken as the
  // option's value although it starts with a dash.
  EXPECT_EQ(o.logLevel, 0);
  EXPECT_EQ(CommandLine::Parse({"headless", "--log-level", "-1"}).headless.logLevel, -1);
  EXPECT_EQ(CommandLine::Parse({"headless"}).headless.frames, 300);
}

TEST(CommandLine, RejectsWhatItCannotRun) {
  // Covers an unknown command, unknown options, a missing value, numbers out of range and text
  // that is not a number. "12x" must fail as a whole rather than be read as 12.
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
    // The size check is needed because the first two lists have no second argument to print.
    EXPECT_THROW(CommandLine::Parse(args), UsageError) << args[0] << " " << (args.size() > 1 ? args[1] : "");
  }
}

TEST(CommandLine, ReadsTheSaveCommands) {
  const auto decode = CommandLine::Parse({"save", "decode", "dir/pp.dat"});
  ASSERT_EQ(decode.command, CommandLine::Command::Save);
  EXPECT_EQ(decode.save.action, SaveOptions::Action::Decode);
  EXPECT_EQ(decode.save.file, "dir/pp.dat");
  // Without --kind the field stays empty instead of taking a default, so code that uses it must
  // handle that case.
  EXPECT_EQ(decode.save.kind, std::nullopt);
  EXPECT_EQ(CommandLine::Parse({"save", "decode", "x", "--kind", "ad"}).save.kind, SaveOptions::Kind::Analytics);

  const auto encode = CommandLine::Parse({"save", "encode", "in.json", "--kind", "pp", "--out", "pp.dat"});
  EXPECT_EQ(encode.save.action, SaveOptions::Action::Encode);
  EXPECT_EQ(encode.save.file, "in.json");
  EXPECT_EQ(encode.save.kind, SaveOptions::Kind::PlayerPrefs);
  EXPECT_EQ(encode.save.outPath, "pp.dat");

  // Decode takes exactly one file and no --out, while encode needs both --kind and --out: two of
  // the encode rows each leave one of them out.
  const std::vector<std::vector<std::string>> bad{
      {"save"},
      {"save", "peek", "pp.dat"},
      {"save", "decode"},
      {"save", "decode", "a", "b"},
      {"save", "decode", "pp.dat", "--kind", "gs"},
      {"save", "decode", "pp.dat", "--out", "x"},
      {"save", "encode", "in.json", "--kind", "pp"},
      {"save", "encode", "in.json", "--out", "pp.dat"},
      {"save", "encode", "in.json", "--kind"},
  };
  for (const auto& args : bad) {
    EXPECT_THROW(CommandLine::Parse(args), UsageError) << testing::PrintToString(args);
  }
}

TEST(CommandLine, ReadsTheLevelCommand) {
  const auto plain = CommandLine::Parse({"level"});
  ASSERT_EQ(plain.command, CommandLine::Command::Level);
  EXPECT_EQ(plain.level.seed, std::nullopt);
  EXPECT_EQ(plain.level.kind, LevelType::Standart);
  EXPECT_EQ(plain.level.format, LevelOptions::Format::Text);
  EXPECT_EQ(plain.level.configPath, "");

  const auto full =
      CommandLine::Parse({"level", "--seed", "42", "--kind", "bonus", "--format", "json", "--config", "c.json"});
  EXPECT_EQ(full.level.seed, 42u);
  EXPECT_EQ(full.level.kind, LevelType::Bonus);
  EXPECT_EQ(full.level.format, LevelOptions::Format::Json);
  EXPECT_EQ(full.level.configPath, "c.json");
  // Both spellings are accepted and give the same level type.
  EXPECT_EQ(CommandLine::Parse({"level", "--kind", "standard"}).level.kind, LevelType::Standart);
  EXPECT_EQ(CommandLine::Parse({"level", "--kind", "standart"}).level.kind, LevelType::Standart);

  // Kinds are case-sensitive: "Bonus" fails where "bonus" passed above. --frames belongs to other
  // commands and is refused here, as is a stray word.
  const std::vector<std::vector<std::string>> bad{
      {"level", "--seed", "-4"},   {"level", "--seed"},         {"level", "--kind", "Bonus"},
      {"level", "--kind", "hard"}, {"level", "--format", "xml"}, {"level", "--frames", "3"},
      {"level", "extra"},
  };
  for (const auto& args : bad) {
    EXPECT_THROW(CommandLine::Parse(args), UsageError) << testing::PrintToString(args);
  }
}

// Options shared with headless runs, such as seed and script, sit in the nested game member;
// window options sit directly in play.
TEST(CommandLine, ReadsThePlayOptions) {
  const PlayOptions plain = CommandLine::Parse({}).play;
  EXPECT_EQ(plain.width, 540);
  EXPECT_EQ(plain.height, 960);
  EXPECT_FALSE(plain.fullscreen);
  EXPECT_EQ(plain.frames, std::nullopt);

  const auto line = CommandLine::Parse({"play", "--size", "720x1280", "--fullscreen", "--script", "demo.txt",
                                        "--screenshot", "shot.png", "--seed", "9", "--data-dir", "d", "--trace", "t"});
  ASSERT_EQ(line.command, CommandLine::Command::Play);
  const PlayOptions& o = line.play;
  EXPECT_EQ(o.width, 720);
  EXPECT_EQ(o.height, 1280);
  EXPECT_TRUE(o.fullscreen);
  EXPECT_EQ(o.game.scriptPath, "demo.txt");
  EXPECT_EQ(o.screenshotPath, "shot.png");
  EXPECT_EQ(o.frames, PlayOptions::kScreenshotFrames) << "a screenshot without --frames takes the default";
  EXPECT_EQ(o.game.seed, 9u);
  EXPECT_EQ(o.game.dataDir, "d");
  EXPECT_EQ(o.game.tracePath, "t");
  // An explicit 0 must survive next to --screenshot, so the default may replace only a missing
  // value, not a zero one.
  EXPECT_EQ(CommandLine::Parse({"play", "--frames", "0", "--screenshot", "s.png"}).play.frames, 0);
  EXPECT_EQ(CommandLine::Parse({"play", "--bench-frames", "50"}).play.benchFrames, 50);
  const auto bare = CommandLine::Parse({"--size", "600x800"});
  EXPECT_EQ(bare.command, CommandLine::Command::Play) << "options alone are play options";
  EXPECT_EQ(bare.play.width, 600);

  // Size needs exactly two numbers, and 8 is too small a width. Zero is refused for --bench-frames
  // although --frames accepts it. --fullscreen takes no value, so "yes" is left over as an error.
  const std::vector<std::vector<std::string>> bad{
      {"play", "--size", "540"},   {"play", "--size", "8x960"},      {"play", "--size", "540x"},
      {"play", "--size", "x960"},  {"play", "--size", "540x960x2"}, {"play", "--bench-frames", "0"},
      {"play", "--frames", "-1"},  {"play", "--screenshot"},        {"play", "--fullscreen", "yes"},
  };
  for (const auto& args : bad) {
    EXPECT_THROW(CommandLine::Parse(args), UsageError) << testing::PrintToString(args);
  }
}

// The rule holds both ways: png without --out fails, and so does --out with the default text
// format.
TEST(CommandLine, APngLevelNeedsAnOutputFileAndOnlyItDoes) {
  const auto png = CommandLine::Parse({"level", "--format", "png", "--out", "map.png"});
  EXPECT_EQ(png.level.format, LevelOptions::Format::Png);
  EXPECT_EQ(png.level.outPath, "map.png");
  EXPECT_THROW(CommandLine::Parse({"level", "--format", "png"}), UsageError);
  EXPECT_THROW(CommandLine::Parse({"level", "--out", "map.png"}), UsageError);
}

// Headless runs see no advertisement unless asked; the window loads them after a while.
TEST(CommandLine, ChoosesTheAdvertisingModeWithAPerCommandDefault) {
  // The default depends on the command, so it cannot be one fixed initial value shared by both; an
  // explicit --ads replaces it in either.
  EXPECT_EQ(CommandLine::Parse({"headless"}).headless.ads, "none");
  EXPECT_EQ(CommandLine::Parse({"play"}).play.game.ads, "slow");
  EXPECT_EQ(CommandLine::Parse({"headless", "--ads", "ready"}).headless.ads, "ready");
  EXPECT_EQ(CommandLine::Parse({"play", "--ads", "none"}).play.game.ads, "none");
  EXPECT_THROW(CommandLine::Parse({"headless", "--ads", "always"}), UsageError);
}
