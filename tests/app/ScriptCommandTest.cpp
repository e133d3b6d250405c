/*
 * Checks how one line of a headless script becomes a ScriptCommand. Parse takes the text and its
 * line number and ends in one of three ways: a command carrying its kind, arguments and line
 * number, an empty result for a line with nothing to do, or a ScriptError that names the line.
 */
#include <gtest/gtest.h>

#include "app/headless/ScriptCommand.h"

using Kind = ScriptCommand::Kind;

TEST(ScriptCommand, ParsesEveryCommand) {
  struct Case {
    const char* line;
    Kind kind;
  };
  // The last entry also shows that spaces around the word and a trailing comment are ignored.
  const Case cases[] = {
      {"frames 12", Kind::Frames},         {"wait 1.5", Kind::Wait},       {"tap left", Kind::TapLeft},
      {"tap right", Kind::TapRight},       {"tap 10 20.5", Kind::TapAt},   {"press PlayButton", Kind::Press},
      {"swipe Locations left", Kind::Swipe}, {"emit Game.Play", Kind::Emit}, {"pause", Kind::Pause},
      {"resume", Kind::Resume},            {"state", Kind::State},         {"  quit  # done", Kind::Quit},
  };
  for (const Case& c : cases) {
    auto command = ScriptCommand::Parse(c.line, 7);
    ASSERT_TRUE(command) << c.line;
    EXPECT_EQ(command->kind, c.kind) << c.line;
    EXPECT_EQ(command->lineNumber, 7);
  }
}

TEST(ScriptCommand, KeepsArguments) {
  EXPECT_EQ(ScriptCommand::Parse("frames 12", 1)->frames, 12);
  EXPECT_DOUBLE_EQ(ScriptCommand::Parse("wait 0.25", 1)->seconds, 0.25);
  auto tap = ScriptCommand::Parse("tap 10 20.5", 1);
  EXPECT_FLOAT_EQ(tap->x, 10);
  EXPECT_FLOAT_EQ(tap->y, 20.5f);
  auto swipe = ScriptCommand::Parse("swipe Locations right", 1);
  EXPECT_EQ(swipe->name, "Locations");
  EXPECT_FALSE(swipe->towardLeft);
  // The payload keeps its inner spaces and a '#' inside a string is not a comment.
  auto emit = ScriptCommand::Parse(R"(emit Level.OccupyCell {"CellId": [1, 2], "Note": "#1"} # trailing)", 1);
  EXPECT_EQ(emit->name, "Level.OccupyCell");
  EXPECT_EQ(emit->payload["CellId"], nlohmann::json::array({1, 2}));
  EXPECT_EQ(emit->payload["Note"], "#1");
  // An event without a payload gives JSON null, not an empty object.
  EXPECT_TRUE(ScriptCommand::Parse("emit Game.Play", 1)->payload.is_null());
}

// A script may hold such lines freely: they give an empty result, where a bad line throws.
TEST(ScriptCommand, BlankLinesAndCommentsGiveNothing) {
  EXPECT_FALSE(ScriptCommand::Parse("", 1));
  EXPECT_FALSE(ScriptCommand::Parse("   \t", 1));
  EXPECT_FALSE(ScriptCommand::Parse("# a comment", 1));
}

TEST(ScriptCommand, BadLinesNameTheirLineAndReason) {
  // Covers unknown words, missing or surplus arguments, negative and fractional frame counts, and
  // broken JSON. The words nan and inf are here because common number parsers accept them, yet
  // neither is a usable time or position.
  const char* bad[] = {"jump",        "frames",         "frames -1",       "frames 1.5",   "frames x",
                       "wait -1",     "wait soon",      "tap up",          "tap 1",        "press",
                       "press a b",   "swipe A",        "swipe A up",      "emit",         "emit Game.Play {bad",
                       "pause now",   "state 1",        "quit please",     "wait nan",     "tap 1 inf"};
  for (const char* line : bad) {
    try {
      ScriptCommand::Parse(line, 42);
      // Reached only when Parse did not throw; it records the failure and the loop goes on to the
      // next line.
      ADD_FAILURE() << "accepted: " << line;
    } catch (const ScriptError& error) {
      EXPECT_EQ(error.lineNumber(), 42) << line;
      EXPECT_TRUE(std::string(error.what()).starts_with("script line 42: ")) << error.what();
    }
  }
}
