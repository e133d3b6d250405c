/*
 * Tests saving under the worst conditions: a process killed in the middle of its saves, and a disk
 * with no room left. In the first test a forked child saves in an endless loop until the parent
 * kills it, and the parent then checks the three files and their old copies. A pipe tells the
 * parent when the first round is done. The second test fills a small tmpfs and checks that the
 * failed save leaves the earlier one loadable.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "SaveTestSupport.h"
#include "data/SaveFile.h"

using testing::HasSubstr;

namespace {

// Reads one saved file as the loader would; false when it is there but unreadable.
bool Readable(const fs::path& file, const std::string& name) {
  const std::optional<std::string> contents = SaveFile::Read(file);
  if (!contents) return true;
  try {
    // The name picks the parser, so an .old copy is passed with the name of its main file.
    if (name == "gs.dat") {
      GameSettingsDataObject::Parse(*contents);
    } else if (name == "ad.dat") {
      AnalyticsDataObject::Parse(AES::Decrypt(*contents, SaveKeys::AnalyticsPassword()));
    } else {
      PlayerPrefsDataObject::Parse(AES::Decrypt(*contents, SaveKeys::PlayerPrefsPassword()), DataManager::BaseData());
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Tells `ready` once the first round of saves is done, so that every kill lands inside the loop.
[[noreturn]] void SaveForever(int run, int ready) {
  for (int i = 1;; ++i) {
    PlayerPrefsDataObject& player = DataManager::PlayerData();
    // The run number keeps records of different children apart: the first child starts at 100001,
    // the second at 200001. The parent relies on this to see that a child has saved.
    player.TutorialStage = run * 100000 + i;
    player.BuyedCustomize.assign(static_cast<std::size_t>(i % 200), i);  // sizes change, so a torn file shows
    DataManager::GameSettings().EnableMusic = i % 2 == 0;
    DataManager::AnalyticsData().CustomUserId = std::string(static_cast<std::size_t>(i % 300), 'x');
    DataManager::SavePlayerData();
    DataManager::SaveGameSettings();
    DataManager::SaveAnalyticsData();
    if (i == 1 && ::write(ready, "r", 1) != 1) ::_exit(1);
  }
}

class SaveCrashTest : public SaveTest {};

// Unmounts on every way out of the test.
class Mount {
 public:
  explicit Mount(const fs::path& target) : target_(target) {
    mounted_ = ::mount("dicehop-test", target.c_str(), "tmpfs", 0, "size=256k") == 0;
    // Taken at once, before another call can change errno. The value means something only when the
    // mount failed.
    error_ = errno;
  }
  ~Mount() {
    // MNT_DETACH takes the mount out of the tree even while something on it is still in use.
    if (mounted_) ::umount2(target_.c_str(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }
  const char* error() const { return std::strerror(error_); }

 private:
  fs::path target_;
  bool mounted_ = false;
  int error_ = 0;
};

}  // namespace

TEST_F(SaveCrashTest, SavesKilledAtRandomMomentsNeverLeaveAnUnreadableFile) {
  constexpr int kKills = 1000;
  DataManager::EnsureLoaded();
  std::mt19937 random(20240601);
  int unreadable = 0;
  int progressed = 0;
  std::string lastSeen = ReadBytes(PathOf("pp.dat"));
  for (int kill = 0; kill < kKills; ++kill) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0) << std::strerror(errno);
    // The child starts with a copy of the records loaded before the fork, and SaveForever never
    // returns, so it cannot run on into the parent's checks.
    if (child == 0) SaveForever(kill + 1, ready[1]);
    char signal = 0;
    // Blocks until the child has finished one whole round, so the random delay below starts inside
    // the loop.
    ASSERT_EQ(::read(ready[0], &signal, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    ::usleep(static_cast<useconds_t>(random() % 2000));
    ::kill(child, SIGKILL);
    int status = 0;
    // After this the child is gone, so the files no longer change while they are checked.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    for (const std::string name : {"pp.dat", "gs.dat", "ad.dat"}) {
      for (const std::string suffix : {"", ".old"}) {
        if (!Readable(PathOf(name + suffix), name)) {
          ++unreadable;
          ADD_FAILURE() << "kill " << kill << ": " << name << suffix << " is unreadable";
        }
      }
    }
    const std::string now = ReadBytes(PathOf("pp.dat"));
    if (now != lastSeen) ++progressed;
    lastSeen = now;
  }
  EXPECT_EQ(unreadable, 0);
  // Every child saved before it was killed, or the test would prove nothing.
  EXPECT_EQ(progressed, kKills);

  log_.clear();
  // The last kill may have left a temporary file behind, and the load has to succeed without a
  // warning all the same.
  Reconfigure();
  DataManager::EnsureLoaded();
  EXPECT_EQ(LogText(), "");
  EXPECT_GT(DataManager::PlayerData().TutorialStage, 0);
}

TEST_F(SaveCrashTest, AFullDiskFailsTheSaveClearlyAndThePreviousSaveStillLoads) {
  TempFolder disk;
  // Declared after `disk`, so it is destroyed first: the tmpfs is unmounted before the folder
  // beneath it is removed.
  const Mount mount(disk.path());
  if (!mount.mounted()) GTEST_SKIP() << "cannot mount a small tmpfs here: " << mount.error();
  DataManager::Configure({disk.path(), kDevice, std::nullopt});
  DataManager::PlayerData().TutorialStage = 1;
  ASSERT_TRUE(DataManager::SavePlayerData());

  {
    std::ofstream filler(disk / "filler", std::ios::binary);
    const std::string block(4096, 'f');
    // The flush sends each block to the file system at once, so the loop ends when the 256k are
    // used up. Without it the error would show later, from the stream's buffer.
    while (filler.write(block.data(), block.size()) && filler.flush()) {
    }
  }
  DataManager::PlayerData().TutorialStage = 2;
  log_.clear();
  EXPECT_FALSE(DataManager::SavePlayerData());
  EXPECT_THAT(LogText(), HasSubstr((disk / "pp.dat").string() + ": cannot save: "));
  EXPECT_THAT(LogText(), HasSubstr("No space left on device"));
  // The unfinished temporary file is removed, so it does not hold on to space that is already
  // short.
  EXPECT_FALSE(fs::exists(disk / "pp.dat.tmp"));

  ResourceManager::Reset();
  DataManager::Configure({disk.path(), kDevice, std::nullopt});
  EXPECT_EQ(DataManager::PlayerData().TutorialStage, 1);
}
