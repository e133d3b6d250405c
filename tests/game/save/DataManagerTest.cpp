/*
 * Checks how DataManager loads, saves and repairs its three record files: pp.dat and ad.dat, which
 * are enciphered under different pass phrases, and gs.dat, which is plain JSON. A test puts bytes
 * in a folder, points DataManager at it with Configure, and lets EnsureLoaded or the first record
 * access do the loading. It then compares the records in memory with the files on disk.
 * Configuring the same folder again plays the next run. ResourceManager is reset before that,
 * because it holds the currency outside the player record. A save keeps the previous file as .old,
 * and what can't be loaded is moved to .bad.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <random>

#include "RunUnprivileged.h"
#include "SaveTestSupport.h"
#include "data/Base64.h"
#include "data/ConfigError.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The pass phrase is a parameter so that a test can also write a file under the wrong one.
std::string Enciphered(const std::string& json, std::string_view password) { return AES::Encrypt(json, password); }

// Reads the file without DataManager's loading path, so it shows what is on disk and never
// triggers a repair. It throws if the contents can't be decoded.
PlayerPrefsDataObject DecodePlayer(const fs::path& file) {
  return PlayerPrefsDataObject::Parse(AES::Decrypt(ReadBytes(file), SaveKeys::PlayerPrefsPassword()),
                                      DataManager::BaseData());
}

AnalyticsDataObject DecodeAnalytics(const fs::path& file) {
  return AnalyticsDataObject::Parse(AES::Decrypt(ReadBytes(file), SaveKeys::AnalyticsPassword()));
}

// The fixed seed gives the same bytes on each run, so a failure can be repeated.
std::string RandomBytes(std::size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(count, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

// Nested(2) is "[[]]". At great depth this can exhaust the stack of a parser that recurses once
// per level.
std::string Nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// The ciphertext cut to `length` bytes, still valid Base64.
std::string CutCipher(const std::string& text, std::size_t length) {
  // Cuts the decoded bytes, not the text, so that the Base64 check passes and the damage reaches
  // the block check or the decryption behind it.
  return Base64::Encode(Base64::Decode(text).value().substr(0, length));
}

}  // namespace

class DataManagerTest : public SaveTest {};

TEST_F(DataManagerTest, FirstLaunchWritesTheThreeFreshRecords) {
  // The folder holds no records yet, so this both creates them and writes them out.
  DataManager::EnsureLoaded();

  const PlayerPrefsDataObject player = DecodePlayer(PathOf("pp.dat"));
  EXPECT_THAT(player.Resources, ElementsAre(ResourceAmount{ResourceType::MONEY, 150}));
  EXPECT_THAT(player.BuyedCustomize, ElementsAre(0));
  EXPECT_THAT(player.OpenedLocations, ElementsAre(0));
  EXPECT_EQ(player.CurrentLocation.Name, "Base");
  EXPECT_EQ(player.CurrentDiceCustomize.Name, "Classic");
  EXPECT_EQ(player.LocationProgress.size(), DataManager::BaseData().Locations.size());
  // Memory and disk have to agree from the first launch on, not only after the first explicit
  // save.
  EXPECT_EQ(player.ToJson(), DataManager::PlayerData().ToJson());

  // Compared as bytes: the settings are stored unenciphered, in this key order and without
  // whitespace.
  EXPECT_EQ(ReadBytes(PathOf("gs.dat")), R"({"EnableMusic":true,"EnableSounds":true,"EnableVibration":true})");
  const AnalyticsDataObject analytics = DecodeAnalytics(PathOf("ad.dat"));
  EXPECT_EQ(analytics.CustomUserId, kDevice);
  EXPECT_FALSE(analytics.TutorialStarted);
  EXPECT_FALSE(analytics.Registrated);

  // With nothing there before, there is no previous version to keep and nothing to move aside, and
  // the temporary file is gone once the write is done.
  for (const char* leftover : {"pp.dat.old", "pp.dat.tmp", "pp.dat.bad", "gs.dat.bad", "ad.dat.bad"}) {
    EXPECT_FALSE(fs::exists(PathOf(leftover))) << leftover;
  }
}

TEST_F(DataManagerTest, SavedRecordsComeBackInTheNextRun) {
  // This first access loads the records, which also writes the first launch's files.
  DataManager::PlayerData().TutorialStage = 4;
  DataManager::PlayerData().LastDayWhenGameRunsTimeStamp = 1700000000;
  // The money sits in ResourceManager and enters the record only when it is saved: 150 + 25 gives
  // the 175 expected below.
  ResourceManager::AddResourceByType(ResourceType::MONEY, 25, false);
  DataManager::GameSettings().EnableSounds = false;
  DataManager::AnalyticsData().TutorialStarted = true;
  ASSERT_TRUE(DataManager::SavePlayerData());
  ASSERT_TRUE(DataManager::SaveGameSettings());
  ASSERT_TRUE(DataManager::SaveAnalyticsData());
  // Taken after the save, because saving is what copies the currency into the record.
  const std::string saved = DataManager::PlayerData().ToJson();

  Reconfigure();
  EXPECT_EQ(DataManager::PlayerData().ToJson(), saved);
  EXPECT_THAT(DataManager::PlayerData().Resources, ElementsAre(ResourceAmount{ResourceType::MONEY, 175}));
  EXPECT_FALSE(DataManager::GameSettings().EnableSounds);
  EXPECT_TRUE(DataManager::AnalyticsData().TutorialStarted);
  // The save before keeps the first launch's record.
  EXPECT_EQ(DecodePlayer(PathOf("pp.dat.old")).TutorialStage, 0);
}

// The three ways a player's progress most often breaks: each gives a fresh record and the broken
// file stays beside it, byte for byte.
TEST_F(DataManagerTest, UnreadableProgressIsKeptAsideAndAFreshRecordTakesItsPlace) {
  // Stage 7 differs from the fresh 0, so a 0 after loading proves that nothing was taken from the
  // damaged file.
  PlayerPrefsDataObject record = PlayerPrefsDataObject::Fresh(DataManager::BaseData());
  record.TutorialStage = 7;
  const std::string good = Enciphered(record.ToJson(), SaveKeys::PlayerPrefsPassword());
  // The last case deciphers and parses without error. It is refused because it holds no known
  // field; accepted, it would pass for a player with no progress.
  const std::pair<const char*, std::string> cases[] = {
      {"another pass phrase", Enciphered(record.ToJson(), SaveKeys::AnalyticsPassword())},
      {"truncated", good.substr(0, good.size() / 2)},
      {"random bytes", RandomBytes(700, 1)},
      {"none of the progress fields", Enciphered(R"({"Saved": true})", SaveKeys::PlayerPrefsPassword())},
  };
  for (const auto& [name, contents] : cases) {
    SCOPED_TRACE(name);
    // A folder for each case keeps the name pp.dat.bad free, so the copy needs no number.
    TempFolder folder;
    WriteBytes(folder / "pp.dat", contents);
    // Without the reset, currency from the previous case would carry over into this one.
    ResourceManager::Reset();
    DataManager::Configure({folder.path(), kDevice, std::nullopt});

    // This access performs the load, so it has to come before the checks of the files.
    EXPECT_EQ(DataManager::PlayerData().TutorialStage, 0);
    EXPECT_EQ(ReadBytes(folder / "pp.dat.bad"), contents);
    EXPECT_EQ(DecodePlayer(folder / "pp.dat").TutorialStage, 0);
    EXPECT_TRUE(Logged((folder / "pp.dat").string() + ": kept aside as " + (folder / "pp.dat.bad").string()));
  }
}

TEST_F(DataManagerTest, EveryKindOfBadFileGivesARecordAndKeepsTheFileAside) {
  // One record file together with two probes, which tell whether the record in memory came from
  // `savedJson` or was made fresh.
  struct Kind {
    std::string file;
    std::string_view password;  // empty: plain JSON
    std::string savedJson;      // a record unlike the fresh one
    std::function<bool()> holdsSaved;
    std::function<bool()> holdsFresh;
  };
  PlayerPrefsDataObject player = PlayerPrefsDataObject::Fresh(DataManager::BaseData());
  player.TutorialStage = 7;
  const Kind kinds[] = {
      {"pp.dat", SaveKeys::PlayerPrefsPassword(), player.ToJson(),
       [] { return DataManager::PlayerData().TutorialStage == 7; },
       [] { return DataManager::PlayerData().TutorialStage == 0; }},
      {"gs.dat", "", R"({"EnableMusic":false,"EnableSounds":true})",
       [] { return !DataManager::GameSettings().EnableMusic; },
       [] { return DataManager::GameSettings().EnableMusic; }},
      {"ad.dat", SaveKeys::AnalyticsPassword(), R"({"CustomUserId":"saved","TutorialStarted":true})",
       [] { return DataManager::AnalyticsData().CustomUserId == "saved"; },
       [] { return DataManager::AnalyticsData().CustomUserId == kDevice; }},
  };
  // One way of damaging a file. The contents are computed for each kind, so the same damage fits
  // enciphered and plain files.
  struct BadFile {
    const char* name;
    std::function<std::string(const Kind&)> contents;  // of the file, from the kind's good record
  };
  // Damage inside the JSON is enciphered properly for the files that need it, so that it gets past
  // the decryption and tests the parser.
  const auto encode = [](const Kind& kind, const std::string& json) {
    return kind.password.empty() ? json : Enciphered(json, kind.password);
  };
  const auto good = [&](const Kind& kind) { return encode(kind, kind.savedJson); };
  // The cases fail at successive stages. Cutting at 16 bytes leaves one whole cipher block, at 21
  // a partial one, and 40 random bytes are two and a half blocks. Cutting three characters or
  // starting with "*" breaks the Base64, or the JSON where the file is plain. The number cases go
  // past the types: 1e400 exceeds a double, and -9223372036854775809 is one below the smallest
  // 64-bit integer. Each JSON text about fields names at least one from every kind, so it hits all
  // three files.
  const BadFile badFiles[] = {
      {"empty", [](const Kind&) { return std::string(); }},
      {"truncated at a block boundary",
       [&](const Kind& k) { return k.password.empty() ? k.savedJson.substr(0, 16) : CutCipher(good(k), 16); }},
      {"truncated inside a block",
       [&](const Kind& k) { return k.password.empty() ? k.savedJson.substr(0, 21) : CutCipher(good(k), 21); }},
      {"truncated text", [&](const Kind& k) { return good(k).substr(0, good(k).size() - 3); }},
      {"bad Base64", [&](const Kind& k) { return "*" + good(k).substr(1); }},
      {"length not whole blocks", [](const Kind&) { return Base64::Encode(RandomBytes(40, 2)); }},
      {"the other pass phrase",
       [&](const Kind& k) {
         // gs.dat has no pass phrase, so the comparison picks the player's, and the file holds
         // cipher text where plain JSON is expected.
         return Enciphered(k.savedJson, k.password == SaveKeys::PlayerPrefsPassword() ? SaveKeys::AnalyticsPassword()
                                                                                        : SaveKeys::PlayerPrefsPassword());
       }},
      {"random bytes", [](const Kind&) { return RandomBytes(333, 3); }},
      {"JSON of the wrong shape", [&](const Kind& k) { return encode(k, R"([{"EnableMusic":false}])"); }},
      {"a field of the wrong type", [&](const Kind& k) { return encode(k, R"({"TutorialStage":"7","EnableMusic":1,"CustomUserId":7})"); }},
      {"huge numbers", [&](const Kind& k) { return encode(k, R"({"TutorialStage":1e400,"EnableMusic":1e400,"CustomUserId":1e400})"); }},
      {"huge whole numbers",
       [&](const Kind& k) { return encode(k, R"({"TutorialStage":99999999999999999999999,"LastDayWhenGameRunsTimeStamp":-9223372036854775809,"EnableMusic":-99999999999999999999,"TutorialStarted":99999999999999999999})"); }},
      {"deep nesting",
       [&](const Kind& k) { return encode(k, R"({"TutorialStage":)" + Nested(100000) + R"(,"EnableMusic":)" + Nested(100000) + R"(,"CustomUserId":)" + Nested(100000) + "}"); }},
  };

  for (const Kind& kind : kinds) {
    for (const BadFile& bad : badFiles) {
      // With a good .old copy the saved record has to come back; a fresh one is made only when
      // there is none.
      for (const bool withOld : {false, true}) {
        SCOPED_TRACE(kind.file + ", " + bad.name + (withOld ? ", good .old copy" : ", no .old copy"));
        TempFolder folder;
        const std::string contents = bad.contents(kind);
        WriteBytes(folder / kind.file, contents);
        if (withOld) WriteBytes(folder / (kind.file + ".old"), good(kind));
        ResourceManager::Reset();
        DataManager::Configure({folder.path(), kDevice, std::nullopt});
        DataManager::EnsureLoaded();

        EXPECT_TRUE(withOld ? kind.holdsSaved() : kind.holdsFresh());
        // The evidence is kept byte for byte, even when the .old copy replaced it.
        EXPECT_EQ(ReadBytes(folder / (kind.file + ".bad")), contents);
        // The file in place is readable again: the next run loads it without a warning.
        log_.clear();
        // Loads the repaired folder a second time. A repair that lived only in memory would meet
        // the bad file again and log another warning.
        ResourceManager::Reset();
        DataManager::Configure({folder.path(), kDevice, std::nullopt});
        DataManager::EnsureLoaded();
        EXPECT_TRUE(withOld ? kind.holdsSaved() : kind.holdsFresh());
        EXPECT_EQ(LogText(), "");
      }
    }
  }
}

TEST_F(DataManagerTest, WhatStandsInTheWayOfAFileIsMovedAsideToo) {
  for (const char* file : {"pp.dat", "gs.dat", "ad.dat"}) {
    SCOPED_TRACE(file);
    TempFolder folder;
    // The folder has a child, so it can't be removed as an empty one, and finding the child later
    // shows that it was moved whole.
    fs::create_directories(folder / file / "inside");
    ResourceManager::Reset();
    DataManager::Configure({folder.path(), kDevice, std::nullopt});
    DataManager::EnsureLoaded();
    EXPECT_TRUE(fs::is_directory(folder / (std::string(file) + ".bad") / "inside"));
    EXPECT_TRUE(fs::is_regular_file(folder / file));
    // The reason is the system's own error text for reading a directory.
    EXPECT_TRUE(Logged((folder / file).string() + ": cannot read: Is a directory"));
  }
}

TEST_F(DataManagerTest, AFileWithoutReadPermissionIsKeptAside) {
  // Permission bits don't stop the superuser, who could read these files all the same.
  RunUnprivileged([this] {
    for (const char* file : {"pp.dat", "gs.dat", "ad.dat"}) {
      SCOPED_TRACE(file);
      TempFolder folder;
      WriteBytes(folder / file, "{}");
      ::chmod((folder / file).c_str(), 0);
      ResourceManager::Reset();
      DataManager::Configure({folder.path(), kDevice, std::nullopt});
      DataManager::EnsureLoaded();
      // Renaming needs write permission on the folder, not on the file, so an unreadable file can
      // still be moved.
      EXPECT_TRUE(fs::exists(folder / (std::string(file) + ".bad")));
      EXPECT_TRUE(Logged("Permission denied"));
    }
  });
}

TEST_F(DataManagerTest, AMissingFileWithAnOldCopyIsRestoredFromIt) {
  DataManager::PlayerData().TutorialStage = 3;
  ASSERT_TRUE(DataManager::SavePlayerData());
  // Overwrites the .old copy of the first launch, so the only file left is the one with stage 3.
  fs::rename(PathOf("pp.dat"), PathOf("pp.dat.old"));

  Reconfigure();
  EXPECT_EQ(DataManager::PlayerData().TutorialStage, 3);
  // The restored record is written back under its proper name, not just held in memory.
  EXPECT_EQ(DecodePlayer(PathOf("pp.dat")).TutorialStage, 3);
  EXPECT_TRUE(Logged("restored from"));
}

TEST_F(DataManagerTest, AFailedSaveSaysWhyAndLeavesTheFilesAsTheyWere) {
  // Two saves leave stage 2 in pp.dat and stage 1 in pp.dat.old, so a mix-up of the two would
  // show.
  DataManager::PlayerData().TutorialStage = 1;
  ASSERT_TRUE(DataManager::SavePlayerData());
  DataManager::PlayerData().TutorialStage = 2;
  ASSERT_TRUE(DataManager::SavePlayerData());
  const std::string current = ReadBytes(PathOf("pp.dat"));
  const std::string old = ReadBytes(PathOf("pp.dat.old"));
  // Two bytes a skin ("0,"): two million of them make a file larger than the loader reads back.
  DataManager::PlayerData().BuyedCustomize.assign(2'000'000, 0);

  log_.clear();
  // The size has to be refused before the files are rotated. Otherwise the failed save would
  // already have pushed out the older copy.
  EXPECT_FALSE(DataManager::SavePlayerData());
  EXPECT_THAT(LogText(), HasSubstr(PathOf("pp.dat").string() + ": cannot save: " + PathOf("pp.dat").string() +
                                   ": refused: "));
  EXPECT_EQ(ReadBytes(PathOf("pp.dat")), current);
  EXPECT_EQ(ReadBytes(PathOf("pp.dat.old")), old);
}

// Indented, this record took almost four times the room and came back over the loader's limit.
TEST_F(DataManagerTest, ALongRecordIsSavedSoThatTheNextRunReadsItBack) {
  // About 600 KB of JSON at two bytes an entry, and a third more once it is in Base64.
  DataManager::PlayerData().BuyedCustomize.assign(300'000, 0);
  ASSERT_TRUE(DataManager::SavePlayerData());
  Reconfigure();
  EXPECT_EQ(DataManager::PlayerData().BuyedCustomize.size(), 300'000u);
  // Together with the size above, this shows that the file was really loaded and not set aside for
  // a fresh record.
  EXPECT_FALSE(fs::exists(PathOf("pp.dat.bad")));
}

TEST_F(DataManagerTest, AFolderAtTheOldOrTheTemporaryNameIsMovedAsideAndSavesGoOn) {
  for (const std::string name : {"pp.dat.old", "pp.dat.tmp"}) {
    SCOPED_TRACE(name);
    TempFolder folder;
    ResourceManager::Reset();
    DataManager::Configure({folder.path(), kDevice, std::nullopt});
    DataManager::EnsureLoaded();
    // Created after the load, so that it is a later save that finds the name taken.
    fs::create_directories(folder / name / "inside");

    DataManager::PlayerData().TutorialStage = 5;
    EXPECT_TRUE(DataManager::SavePlayerData());
    // The second save works on the files the first one left, so clearing the way has to last.
    EXPECT_TRUE(DataManager::SavePlayerData());
    EXPECT_TRUE(fs::is_directory(folder / (name + ".bad") / "inside"));
    // Loads the folder anew, so the stage below comes from the file and not from memory.
    ResourceManager::Reset();
    DataManager::Configure({folder.path(), kDevice, std::nullopt});
    EXPECT_EQ(DataManager::PlayerData().TutorialStage, 5);
  }
}

TEST_F(DataManagerTest, AnUnreadableFileIsKeptAsideHoweverManyCopiesAreKeptAlready) {
  WriteBytes(PathOf("pp.dat.bad"), "older");
  // With the unnumbered name this takes 100 names. Numbers start at 2, so the next free one is
  // .bad.101.
  for (int copy = 2; copy <= 100; ++copy) WriteBytes(PathOf("pp.dat.bad." + std::to_string(copy)), "older");
  WriteBytes(PathOf("pp.dat"), "damaged");

  Reconfigure();
  EXPECT_EQ(DataManager::PlayerData().TutorialStage, 0);
  // Saving has to keep working after the repair, and neither save may disturb the copy set aside.
  EXPECT_TRUE(DataManager::SavePlayerData());
  EXPECT_TRUE(DataManager::SavePlayerData());
  EXPECT_EQ(ReadBytes(PathOf("pp.dat.bad.101")), "damaged");
}

TEST_F(DataManagerTest, ABadConfigurationStopsTheLoadWithTheFileNamed) {
  // A text where a number belongs; the error has to name the file and the field.
  WriteBytes(PathOf("config.json"), R"({"TableOffset": "wide"})");
  DataManager::Configure({folder_.path(), kDevice, PathOf("config.json")});
  try {
    DataManager::EnsureLoaded();
    FAIL() << "no error";
  } catch (const ConfigError& error) {
    EXPECT_THAT(error.what(), HasSubstr(PathOf("config.json").string() + ": TableOffset"));
  }
  // The failure isn't forgotten: a later access throws again instead of handing out a record built
  // on no configuration.
  EXPECT_THROW(DataManager::PlayerData(), ConfigError);
  // The configuration is read before any record is written, so a bad one leaves the player's
  // folder untouched.
  EXPECT_FALSE(fs::exists(PathOf("pp.dat")));
}

TEST_F(DataManagerTest, WithoutADataFolderTheRecordsLiveInMemory) {
  // With no folder configured, saving succeeds without writing, so callers need no special case.
  DataManager::Configure({});
  DataManager::PlayerData().TutorialStage = 5;
  EXPECT_TRUE(DataManager::SavePlayerData());
  EXPECT_TRUE(DataManager::SaveGameSettings());
  EXPECT_EQ(DataManager::PlayerData().TutorialStage, 5);
  // Neither loading nor the saves above may fall back to the folder used by the other tests.
  EXPECT_TRUE(fs::is_empty(folder_.path()));
}
