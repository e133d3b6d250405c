/*
 * Text is logged at a chosen importance and type, and the captured lines are compared with what
 * should have come through. Importance is checked against the global threshold and decides whether
 * a line is written, while a known type decides its console level. The threshold is static and
 * outlives a single call, so tests change it between calls to see lines dropped or written.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "BusTest.h"
#include "core/EventType.h"
#include "core/LogSystem.h"

namespace {

using Importance = LogSystem::LogImportance;
using Type = LogSystem::NotificationType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LogSystemTest : public BusTest {};

// A row sets the threshold, logs one line at the importance and expects it only if written is
// true; with threshold unimportant, an events line is expected to vanish.
struct ThresholdCase {
  Importance threshold;
  Importance importance;
  bool written;
};

TEST_F(LogSystemTest, ThresholdDecidesWhichLinesAreWritten) {
  const ThresholdCase cases[] = {
      {Importance::unimportant, Importance::unimportant, true},  // equal to the threshold
      {Importance::unimportant, Importance::veryImportant, true},
      {Importance::unimportant, Importance::events, false},
      {Importance::events, Importance::events, true},
      {Importance::none, Importance::veryImportant, false},  // none silences everything
      {Importance::none, Importance::none, false},
      {Importance::veryImportant, Importance::important, false},
      {Importance::veryImportant, Importance::veryImportant, true},
      {Importance::events, Importance::none, false},
  };
  for (const ThresholdCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "threshold " << static_cast<int>(c.threshold) << ", importance "
                                      << static_cast<int>(c.importance));
    // lines collects across calls, so without this the size check would count the lines of earlier
    // rows too.
    lines.clear();
    LogSystem::LogImportanceParam = c.threshold;
    EXPECT_EQ(LogSystem::IsWritten(c.importance), c.written);
    LogSystem::Log("line", c.importance, Type::Log);
    EXPECT_EQ(lines.size(), c.written ? 1u : 0u);
  }
}

TEST_F(LogSystemTest, TypeChoosesTheConsoleLevelAndUnknownTypesWriteNothing) {
  LogSystem::Log("e", Importance::veryImportant, Type::Error);
  LogSystem::Log("w", Importance::veryImportant, Type::Warning);
  LogSystem::Log("i", Importance::veryImportant, Type::Log);
  // 3 and -1 match none of the handled types; veryImportant passes the threshold, so the type
  // alone is what drops these two.
  LogSystem::Log("x", Importance::veryImportant, static_cast<Type>(3));
  LogSystem::Log("y", Importance::veryImportant, static_cast<Type>(-1));
  EXPECT_THAT(lines, ElementsAre(Line{Level::Error, "e"}, Line{Level::Warning, "w"}, Line{Level::Info, "i"}));
}

TEST_F(LogSystemTest, ShortOverloadsDefaultToUnimportantAndLog) {
  LogSystem::LogImportanceParam = Importance::important;
  LogSystem::Log("dropped: unimportant by default");
  // The Error type does not lift the importance: this stays unimportant and falls below the
  // threshold.
  LogSystem::Log("dropped: unimportant by default", Type::Error);
  LogSystem::Log("written at information level", Importance::important);
  EXPECT_THAT(lines, ElementsAre(Line{Level::Info, "written at information level"}));

  lines.clear();
  LogSystem::LogImportanceParam = Importance::unimportant;
  LogSystem::Log("plain");
  LogSystem::Log("warned", Type::Warning);
  EXPECT_THAT(lines, ElementsAre(Line{Level::Info, "plain"}, Line{Level::Warning, "warned"}));
}

TEST_F(LogSystemTest, MessageIsAnythingWithATextForm) {
  LogSystem::Log(42);
  LogSystem::Log(std::string("text"));
  LogSystem::Log(2.5f);
  EXPECT_THAT(lines, ElementsAre(Line{Level::Info, "42"}, Line{Level::Info, "text"}, Line{Level::Info, "2.5"}));
}

TEST_F(LogSystemTest, EventValueLineIsTheBusTrafficLineAtImportanceEvents) {
  LogSystem::Log(EventType::Game::Play);
  EXPECT_THAT(lines, IsEmpty());  // the initial threshold hides bus traffic

  LogSystem::LogImportanceParam = Importance::events;
  LogSystem::Log(EventType::Fabric::CreateUpdgradeManager);
  EXPECT_THAT(lines, ElementsAre(Line{Level::Info, "Emmiting event:CreateUpdgradeManager"}));
}

}  // namespace

// A plain TEST has no fixture to set the threshold, so it reads the static initial value or
// whatever earlier tests in the same process left behind; a test that changes it must therefore
// have it restored.
TEST(LogSystemInitialThreshold, StartsAtUnimportant) {
  EXPECT_EQ(LogSystem::LogImportanceParam, LogSystem::LogImportance::unimportant);
}
