/*
 * Drives the local analytics client against a real temporary folder and checks what ends up on
 * disk or in memory. The fixture swaps in a hand-moved clock and supplies the folder, so times and
 * line lengths are repeatable. Tests send events through a client, then read the file back as raw
 * text or as parsed JSON lines. The last test goes through the scene and the event bus instead of
 * calling the client itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/GEMP.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TempFolder.h"
#include "engine/scene/Scene.h"
#include "game/core/BusTest.h"
#include "game/progression/ManualWallClock.h"
#include "services/AnalyticsLocalClient.h"
#include "services/AnalyticsManager.h"

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using nlohmann::json;
using Status = AnalyticsClient::ProgressionStatus;
using Flow = AnalyticsClient::ResourceFlow;

// Binary mode keeps the bytes exact, so rotated content can be compared as a whole. A missing file
// reads as an empty string.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each line must be a complete JSON value, since parse throws on anything else, including the
// filler that Prefill writes. A missing file gives an empty vector, and the final newline adds no
// extra entry.
std::vector<json> ReadLines(const fs::path& file) {
  std::ifstream in(file);
  std::vector<json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
  return lines;
}

// Directory order is unspecified, so sort the names before comparing them with a fixed list.
std::vector<std::string> Entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  return names;
}

class AnalyticsLocalClientTest : public BusTest {
 protected:
  void SetUp() override {
    BusTest::SetUp();
    // Use hands back the clock it replaces, which TearDown needs in order to restore it.
    previousClock_ = WallClock::Use(&clock);
  }

  void TearDown() override {
    // The installed clock is a member of this fixture, so it has to be taken out before the
    // fixture is destroyed.
    WallClock::Use(previousClock_);
    BusTest::TearDown();
  }

  fs::path file() const { return folder / AnalyticsLocalClient::kFileName; }
  fs::path rotated() const { return folder / AnalyticsLocalClient::kRotatedFileName; }

  // A file `bytes` long that is made of whole lines.
  void Prefill(std::size_t bytes) const {
    // The newline takes one of the bytes, so bytes must be at least 1; zero would wrap around to a
    // huge length. Opening the stream truncates, so earlier content is replaced.
    std::ofstream(file(), std::ios::binary) << std::string(bytes - 1, 'x') << '\n';
  }

  // Measures by sending a real event, so the client holds one more line afterwards. The added 1 is
  // the newline that the file has and the memory line lacks. Pass a client that keeps its lines in
  // memory.
  static std::size_t LineBytes(AnalyticsLocalClient& client) {
    client.DesignEvent("A:B", std::nullopt);
    return client.memoryLines().back().size() + 1;
  }

  ManualWallClock clock;
  TempFolder folder;

 private:
  const WallClock* previousClock_ = nullptr;
};

TEST_F(AnalyticsLocalClientTest, EveryCallIsOneJsonLineWithTheTimeAndItsKind) {
  AnalyticsLocalClient client(folder.path());
  client.Initialize();
  client.DesignEvent("UIClicks:Settings:Click", std::nullopt);
  clock.Advance(5);
  client.DesignEvent("Unlock:Locations", 3.0f);
  client.ProgressionEvent(Status::Complete, "SunnyBeach", "Level_4");
  client.ResourceEvent(Flow::Sink, "Money", 40, "Upgrade", "LevelUpRate");

  // Taken after the clock advanced by 5, so the first event is expected at t - 5 and the others at
  // t. Whole objects are compared, so a value key on the event sent without one would fail the
  // test.
  const std::int64_t t = clock.now;
  EXPECT_THAT(ReadLines(file()),
              ElementsAre(json{{"time", t - 5}, {"kind", "design"}, {"eventId", "UIClicks:Settings:Click"}},
                          json{{"time", t}, {"kind", "design"}, {"eventId", "Unlock:Locations"}, {"value", 3.0}},
                          json{{"time", t},
                               {"kind", "progression"},
                               {"status", "complete"},
                               {"progression01", "SunnyBeach"},
                               {"progression02", "Level_4"}},
                          json{{"time", t},
                               {"kind", "resource"},
                               {"flow", "sink"},
                               {"currency", "Money"},
                               {"amount", 40},
                               {"itemType", "Upgrade"},
                               {"itemId", "LevelUpRate"}}));
}

TEST_F(AnalyticsLocalClientTest, AppendsToTheLinesOfAnEarlierRun) {
  {
    AnalyticsLocalClient first(folder.path());
    first.Initialize();
    first.DesignEvent("A:First", std::nullopt);
  }
  AnalyticsLocalClient second(folder.path());
  second.Initialize();
  second.DesignEvent("A:Second", std::nullopt);

  const auto lines = ReadLines(file());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["eventId"], "A:First");
  EXPECT_EQ(lines[1]["eventId"], "A:Second");
}

TEST_F(AnalyticsLocalClientTest, ALineThatWouldPassOneMebibyteStartsAFreshFileAndReplacesTheOldRotation) {
  AnalyticsLocalClient memory({});
  memory.Initialize();
  // The clock stands still in this test, so the time has the same number of digits throughout and
  // this length holds for later A:B lines too.
  const std::size_t lineBytes = LineBytes(memory);

  AnalyticsLocalClient client(folder.path());
  client.Initialize();

  // Exactly full: still one file.
  Prefill(AnalyticsLocalClient::kRotateBytes - lineBytes);
  // The prefilled bytes plus this line come to exactly kRotateBytes. Prefill ran after Initialize,
  // so the client has to account for bytes it did not write itself.
  client.DesignEvent("A:B", std::nullopt);
  EXPECT_EQ(fs::file_size(file()), AnalyticsLocalClient::kRotateBytes);
  EXPECT_FALSE(fs::exists(rotated()));

  // One byte more and the full file moves aside.
  const std::string full = ReadText(file());
  client.DesignEvent("A:B", std::nullopt);
  EXPECT_EQ(ReadText(rotated()), full);
  ASSERT_EQ(ReadLines(file()).size(), 1u);

  // The next rotation replaces the older one.
  Prefill(AnalyticsLocalClient::kRotateBytes);
  // Read before the event, because the rotation moves this content away. It differs from the first
  // full file, which ended in a JSON line, so the comparison shows which one was kept.
  const std::string second = ReadText(file());
  client.ProgressionEvent(Status::Start, "Lagoon", "Level_0");
  EXPECT_EQ(ReadText(rotated()), second);
  const auto lines = ReadLines(file());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["kind"], "progression");
}

TEST_F(AnalyticsLocalClientTest, WithoutADataFolderTheLinesStayInMemoryUnderTheSameLimit) {
  const fs::path previous = fs::current_path();
  // An empty folder path joined with a file name would resolve against the working directory.
  // Moving into the empty temporary folder makes such a stray file show up in Entries.
  fs::current_path(folder.path());
  AnalyticsLocalClient client({});
  client.Initialize();
  client.ResourceEvent(Flow::Source, "Money", 9, "Reward", "Walkthrough");
  fs::current_path(previous);

  EXPECT_THAT(Entries(folder.path()), IsEmpty());
  ASSERT_EQ(client.memoryLines().size(), 1u);
  EXPECT_EQ(json::parse(client.memoryLines()[0])["itemId"], "Walkthrough");

  const std::size_t lineBytes = LineBytes(client);
  const std::size_t perMebibyte = AnalyticsLocalClient::kRotateBytes / lineBytes;
  // Sends one line more than fits. With lines of 50 bytes, 1048576 / 50 gives 20971, so 20972 are
  // sent on top of the two already there.
  for (std::size_t i = 0; i < perMebibyte + 1; ++i) client.DesignEvent("A:B", std::nullopt);
  EXPECT_LE(client.memoryLines().size() * lineBytes, AnalyticsLocalClient::kRotateBytes);
}

TEST_F(AnalyticsLocalClientTest, EventsBeforeInitialisationAreDroppedWithOneWarning) {
  AnalyticsLocalClient client(folder.path());
  client.DesignEvent("A:B", std::nullopt);
  client.ProgressionEvent(Status::Fail, "Lagoon", "Level_1");
  EXPECT_FALSE(fs::exists(file()));
  // Here lines is the inherited log, not file content: two dropped events, one entry.
  EXPECT_EQ(lines.size(), 1u);
}

// Links and FIFOs planted at the file: nothing is written through them, the game does not hang,
// and one warning says why the events go unrecorded.
TEST_F(AnalyticsLocalClientTest, WhatIsNoFileOfItsOwnIsNeverWrittenThrough) {
  const fs::path theirs = folder / "elsewhere" / "theirs";
  fs::create_directories(theirs.parent_path());
  // The lambdas run later, inside the loop. A failed ASSERT in the FIFO case leaves only its
  // lambda, not the test.
  const std::pair<const char*, std::function<void()>> planted[] = {
      {"a symbolic link", [&] { fs::create_symlink(theirs, file()); }},
      {"a hard link", [&] { fs::create_hard_link(theirs, file()); }},
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file().c_str(), 0600), 0); }},
  };
  for (const auto& [what, make] : planted) {
    SCOPED_TRACE(what);
    // The target must exist before make runs, since a hard link cannot be created to a missing
    // file.
    std::ofstream(theirs, std::ios::binary) << "not yours";
    // Removes the link or FIFO of the previous round, not what it points to. On the first round
    // nothing is there, which remove accepts.
    fs::remove(file());
    make();
    // Cleared each round so the count below covers this client alone.
    lines.clear();
    AnalyticsLocalClient client(folder.path());
    client.Initialize();
    client.DesignEvent("A:B", std::nullopt);
    client.DesignEvent("A:C", std::nullopt);
    EXPECT_EQ(ReadText(theirs), "not yours");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0].text, ::testing::HasSubstr(file().string()));
  }
}

// The manager made by the factory finds the data folder through the scene's platform.
TEST_F(AnalyticsLocalClientTest, TheManagerWritesIntoTheScenesDataFolderOrNowhere) {
  {
    engine::Platform platform(folder.path());
    engine::Scene scene(&platform);
    engine::GameObject& object = scene.CreateObject("AnalyticsManager");
    object.AddComponent<AnalyticsManager>();
    // No step runs between adding the component and this event, so the manager must already be
    // listening when AddComponent returns.
    GEMP::Emit(EventType::Analytics::LevelFailContinue);
    scene.Destroy(&object);
    scene.Step(0);
  }
  const auto lines = ReadLines(file());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["eventId"], "Level:Fail:Continue");

  TempFolder elsewhere;
  const fs::path previous = fs::current_path();
  // The same working directory check as for the memory client: a relative path would leave a file
  // in elsewhere.
  fs::current_path(elsewhere.path());
  {
    engine::Platform platform = engine::Platform::ForTests();
    engine::Scene scene(&platform);
    engine::GameObject& object = scene.CreateObject("AnalyticsManager");
    object.AddComponent<AnalyticsManager>();
    GEMP::Emit(EventType::Analytics::LevelFailContinue);
    scene.Destroy(&object);
    scene.Step(0);
  }
  fs::current_path(previous);
  EXPECT_THAT(Entries(elsewhere.path()), IsEmpty());
}

}  // namespace
