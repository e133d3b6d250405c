/*
 * Drives a NotificationManager in a real scene and reads back the JSON file that
 * LocalNotificationService keeps in a temporary folder. Most tests follow one path: create the
 * manager, step one frame, then call ApplicationPause(true) to leave or ApplicationPause(false) to
 * return. The wall clock is a manual one, so fire times can be compared exactly. The last test
 * uses a platform without a data folder, where the schedule lives in memory.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/platform/TempFolder.h"
#include "engine/scene/Scene.h"
#include "game/core/BusTest.h"
#include "game/progression/ManualWallClock.h"
#include "services/AndroidNotificationSheduler.h"
#include "services/LocalNotificationService.h"
#include "services/NotificationManager.h"

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using nlohmann::json;

// Fire times count whole seconds, so a two hour delay adds 7200 to the clock.
constexpr std::int64_t kHour = 60 * 60;

std::string ReadText(const fs::path& file) {
  // Binary mode keeps line ends as they were written, so a copy can be compared byte for byte; a
  // file that cannot be opened reads as an empty string.
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

NotificationSO Reminder(std::string title, int hours, int minutes = 0, int seconds = 0) {
  NotificationSO reminder;
  reminder.Title = std::move(title);
  // Built from the member, because the parameter has just been moved from.
  reminder.Message = reminder.Title + " text";
  reminder.DelayHours = hours;
  reminder.DelayMinutes = minutes;
  reminder.DelaySeconds = seconds;
  return reminder;
}

// A scene over a real data folder with a set wall clock; the manager comes when a test asks,
// so a test can leave a file from an earlier run first.
class NotificationManagerTest : public BusTest {
 protected:
  void SetUp() override {
    BusTest::SetUp();
    // Use hands back the clock that was in force, and TearDown needs it to undo the swap.
    previousClock_ = WallClock::Use(&clock);
  }

  void TearDown() override {
    // The clock in use is a member of this fixture, so it must be swapped out before the fixture
    // is destroyed, or the global would point at a dead object.
    WallClock::Use(previousClock_);
    BusTest::TearDown();
  }

  NotificationManager& Create(std::vector<NotificationSO> reminders) {
    auto& manager = scene.CreateObject("NotificationManager").AddComponent<NotificationManager>();
    // The component exists by now, so whatever it does on creation happens before the reminders
    // and the callback are set.
    manager.GameExitNotifications = std::move(reminders);
    // Captures the fixture and reads the flag at each call, so a test can change watching after
    // the manager is made.
    manager.WatchingAdvertisement = [this] { return watching; };
    return manager;
  }

  fs::path file() const { return folder / LocalNotificationService::kFileName; }
  // Parsing throws on an absent or broken file, which fails the test that asked for it.
  json State() const { return json::parse(std::ifstream(file())); }

  // (title, fire time) of each notification in the file.
  std::vector<std::pair<std::string, std::int64_t>> Scheduled() const {
    std::vector<std::pair<std::string, std::int64_t>> result;
    // Held in a local because the loop below refers into the parsed document.
    const json state = State();
    for (const json& n : state.at("notifications")) {
      result.emplace_back(n.at("title").get<std::string>(), n.at("fireTime").get<std::int64_t>());
    }
    return result;
  }

  // Writes through a service of its own, which is gone on return, so just the file remains. The
  // channel has to be registered first, since a notification on an unknown channel is dropped. A
  // second call adds to what the first one saved.
  void Leftover(std::int64_t fireTime) const {
    LocalNotificationService service(folder.path());
    service.RegisterChannel(AndroidNotificationSheduler::DefaultChannel());
    service.SendNotification({"Old", "from the last visit", "icon_0", {}, fireTime}, "channel_id");
  }

  ManualWallClock clock;
  // The order of these members matters: the platform takes the folder's path and the scene takes
  // the platform. Destruction runs in reverse, so the scene goes while both still exist.
  TempFolder folder;
  engine::Platform platform{folder.path()};
  engine::Scene scene{&platform};
  bool watching = false;

 private:
  const WallClock* previousClock_ = nullptr;
};

TEST_F(NotificationManagerTest, LeavingSchedulesEveryReminderOnTheChannelWithItsTextsColourAndFireTime) {
  Create({Reminder("Come back", 2), Reminder("Crystals", 0, 30, 15)});
  // The first frame is when the manager clears old notifications, so it has to pass before the app
  // is left.
  scene.Step(0.1f);
  const std::int64_t left = clock.now;

  scene.ApplicationPause(true);

  const json state = State();
  EXPECT_EQ(state.at("channels"), json::parse(R"([{"id": "channel_id", "name": "Default Channel", "importance": 4,
                                                    "description": "Generic notifications"}])"));
  const json& notifications = state.at("notifications");
  ASSERT_EQ(notifications.size(), 2u);
  // Compares the whole object, so an extra or renamed key fails as well as a wrong value.
  EXPECT_EQ(notifications[0], (json{{"channel", "channel_id"},
                                    {"title", "Come back"},
                                    {"text", "Come back text"},
                                    {"smallIcon", "icon_0"},
                                    {"color", {0.0f, 0.87f, 0.37f, 1.0f}},
                                    {"fireTime", left + 2 * kHour}}));
  // 30 minutes and 15 seconds make 1815 seconds after leaving.
  EXPECT_EQ(notifications[1].at("fireTime"), left + 30 * 60 + 15);
  EXPECT_EQ(notifications[1].at("title"), "Crystals");
}

TEST_F(NotificationManagerTest, LeavingTwiceKeepsOneSetTimedFromTheLatestDeparture) {
  Create({Reminder("Come back", 2)});
  scene.Step(0.1f);
  scene.ApplicationPause(true);
  clock.Advance(10 * 60);
  scene.ApplicationPause(true);

  // The second departure is 600 seconds after the first, so the one entry fires 7800 seconds after
  // the first departure; a second entry would mean the old set was kept.
  EXPECT_THAT(Scheduled(), ElementsAre(std::pair{std::string("Come back"), clock.now + 2 * kHour}));
}

TEST_F(NotificationManagerTest, ReturningCancelsWhatIsScheduledAndWhatHasFired) {
  Create({Reminder("Soon", 1), Reminder("Later", 5)});
  scene.Step(0.1f);
  scene.ApplicationPause(true);
  clock.Advance(2 * kHour);  // "Soon" is on screen by now, "Later" still to come

  scene.ApplicationPause(false);

  EXPECT_THAT(State().at("notifications"), IsEmpty());
  EXPECT_EQ(State().at("channels").size(), 1u);
}

TEST_F(NotificationManagerTest, LeavingForAnAdvertisementSchedulesNothingAndClearsWhatWasLeft) {
  Create({Reminder("Come back", 2)});
  scene.Step(0.1f);
  scene.ApplicationPause(true);
  scene.ApplicationPause(false);
  scene.ApplicationPause(true);
  ASSERT_EQ(Scheduled().size(), 1u);

  // One reminder from the last departure is still in the file, so the empty list below shows both
  // that it was cleared and that no new one was added.
  watching = true;
  scene.ApplicationPause(true);
  EXPECT_THAT(Scheduled(), IsEmpty());
}

TEST_F(NotificationManagerTest, TheChannelComesAtCreationAndTheLastVisitsRemindersGoOneFrameLater) {
  Leftover(clock.now + kHour);
  Leftover(clock.now - kHour);  // fired while the game was closed

  Create({Reminder("Come back", 2)});
  // Creation alone leaves both old entries, the one still to come and the one already past.
  EXPECT_EQ(Scheduled().size(), 2u);

  scene.Step(0.1f);
  EXPECT_THAT(Scheduled(), IsEmpty());
  // Leftover registered the same channel twice, yet it is listed once.
  EXPECT_EQ(State().at("channels").size(), 1u);
}

TEST_F(NotificationManagerTest, AnUnusableFileIsReplacedByAFreshOneThatKeepsNewReminders) {
  // The texts break at different depths: the syntax, the top level type, the type of channels, an
  // entry without a fire time, and a colour of two numbers instead of four.
  const char* unusable[] = {
      "{not json",
      "[]",
      R"({"channels": 3, "notifications": []})",
      R"({"channels": [], "notifications": [{"title": "no fire time"}]})",
      R"({"channels": [], "notifications": [{"channel": "channel_id", "title": "t", "text": "x", "smallIcon": "i",
          "color": [1, 2], "fireTime": 5}]})",
  };
  int copies = 0;
  for (const char* contents : unusable) {
    SCOPED_TRACE(contents);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // manager opens it.
    std::ofstream(file()) << contents;
    lines.clear();
    engine::GameObject& object = scene.CreateObject("NotificationManager");
    auto& manager = object.AddComponent<NotificationManager>();
    manager.GameExitNotifications = {Reminder("Come back", 2)};
    EXPECT_EQ(lines.size(), 1u);  // the warning
    EXPECT_THAT(State().at("notifications"), IsEmpty());
    // The first copy ends in .bad and the later ones in .bad.2 to .bad.5, so an earlier copy is
    // not overwritten.
    const std::string copy = ++copies == 1 ? ".bad" : ".bad." + std::to_string(copies);
    EXPECT_EQ(ReadText(folder / (std::string(LocalNotificationService::kFileName) + copy)), contents);

    scene.Step(0.1f);
    // There is no pause here: the manager is called directly, and the file is read once
    // CompleteSheduling has run.
    manager.SheduleNotifications();
    manager.notificationExecuter()->CompleteSheduling();
    EXPECT_THAT(Scheduled(), ElementsAre(std::pair{std::string("Come back"), clock.now + 2 * kHour}));
    // The object is destroyed and a frame of zero length run, so the next pass starts without this
    // manager.
    scene.Destroy(&object);
    scene.Step(0);
  }
}

TEST_F(NotificationManagerTest, TheScheduleOutlivesTheGame) {
  Create({Reminder("Come back", 2)});
  scene.Step(0.1f);
  scene.ApplicationPause(true);

  // A second service on the same folder knows just what the file tells it, as a new run of the
  // game would.
  const LocalNotificationService reopened(folder.path());
  ASSERT_EQ(reopened.notifications().size(), 1u);
  const LocalNotificationService::Scheduled& scheduled = reopened.notifications()[0];
  EXPECT_EQ(scheduled.Channel, "channel_id");
  EXPECT_EQ(scheduled.Notification, (LocalNotification{"Come back", "Come back text", "icon_0",
                                                       AndroidNotificationSheduler::kAccentColor,
                                                       clock.now + 2 * kHour}));
  EXPECT_THAT(reopened.channels(), ElementsAre(AndroidNotificationSheduler::DefaultChannel()));
}

TEST_F(NotificationManagerTest, ANotificationOnAnUnregisteredChannelIsDropped) {
  LocalNotificationService service(folder.path());
  service.SendNotification({"Lost", "x", "icon_0", {}, clock.now + kHour}, "channel_id");
  // No channel was registered, so nothing is stored, no file appears and one line is logged.
  EXPECT_THAT(service.notifications(), IsEmpty());
  EXPECT_FALSE(fs::exists(file()));
  EXPECT_EQ(lines.size(), 1u);
}

TEST(NotificationManagerWithoutDataFolder, SchedulesInMemoryAndWritesNothing) {
  TempFolder elsewhere;
  const fs::path previous = fs::current_path();
  // The working directory becomes an empty folder, so a write to a relative path would show up in
  // the final check.
  fs::current_path(elsewhere.path());
  {
    // The inner scope destroys the scene and the platform before the folder is examined, so a
    // write during their teardown is caught too.
    engine::Platform platform = engine::Platform::ForTests();
    engine::Scene scene(&platform);
    auto& manager = scene.CreateObject("NotificationManager").AddComponent<NotificationManager>();
    manager.GameExitNotifications = {Reminder("Come back", 2)};
    scene.Step(0.1f);
    scene.ApplicationPause(true);
    // A cast to a reference throws if the executer is of another type, so the test cannot go on
    // with a wrong one.
    const auto& sheduler = dynamic_cast<const AndroidNotificationSheduler&>(*manager.notificationExecuter());
    EXPECT_EQ(sheduler.service().notifications().size(), 1u);
    EXPECT_THAT(sheduler.prepared(), IsEmpty());
  }
  // Restored before the check and before the temporary folder is removed, so the process is not
  // left in a deleted directory.
  fs::current_path(previous);
  EXPECT_TRUE(fs::is_empty(elsewhere.path()));
}

}  // namespace
