#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>

#include "SaveTestSupport.h"
#include "data/SaveDataError.h"
#include "data/SaveFile.h"
#include "engine/platform/TextFile.h"

using testing::HasSubstr;

namespace {

std::string ReadError(const fs::path& file) {
  try {
    SaveFile::Read(file);
  } catch (const SaveDataError& error) {
    return error.what();
  }
  return "no error";
}

}  // namespace

TEST(SaveFile, EachWriteKeepsThePreviousFileAsTheOldCopy) {
  TempFolder folder;
  const fs::path file = folder / "pp.dat";
  SaveFile::Write(file, "one");
  EXPECT_FALSE(fs::exists(folder / "pp.dat.old"));
  SaveFile::Write(file, "two");
  SaveFile::Write(file, "three");
  EXPECT_EQ(SaveFile::Read(file), "three");
  EXPECT_EQ(SaveFile::Read(folder / "pp.dat.old"), "two");
  EXPECT_FALSE(fs::exists(folder / "pp.dat.tmp"));
  // The copy is a file of its own, not a second name that the next write would change.
  SaveFile::Write(file, "four");
  EXPECT_EQ(SaveFile::Read(folder / "pp.dat.old"), "three");
}

TEST(SaveFile, ReadsOnlyRegularFilesOfAPlausibleSize) {
  TempFolder folder;
  EXPECT_EQ(SaveFile::Read(folder / "absent"), std::nullopt);
  WriteBytes(folder / "huge", std::string(SaveFile::kMaxSize + 1, 'x'));
  EXPECT_THAT(ReadError(folder / "huge"), HasSubstr("larger than"));
  ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
  EXPECT_THAT(ReadError(folder / "fifo"), HasSubstr("not a regular file"));  // and does not hang
  EXPECT_THAT(ReadError(folder.path()), HasSubstr("Is a directory"));
}

TEST(SaveFile, SettingAsideNeverOverwritesAnEarlierCopy) {
  TempFolder folder;
  const fs::path file = folder / "gs.dat";
  for (const char* contents : {"first", "second", "third"}) {
    WriteBytes(file, contents);
    SaveFile::SetAside(file);
  }
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(ReadBytes(folder / "gs.dat.bad"), "first");
  EXPECT_EQ(ReadBytes(folder / "gs.dat.bad.2"), "second");
  EXPECT_EQ(ReadBytes(folder / "gs.dat.bad.3"), "third");
}

namespace {

// Plays a file system that refuses hard links with one errno, for the life of the object.
class RefusedLinks {
 public:
  explicit RefusedLinks(int error) : previous_(engine::TextFile::ReplaceLinkForTests(&Refuse)) { error_ = error; }
  RefusedLinks(const RefusedLinks&) = delete;
  RefusedLinks& operator=(const RefusedLinks&) = delete;
  ~RefusedLinks() { engine::TextFile::ReplaceLinkForTests(previous_); }

 private:
  static int Refuse(const char*, const char*) {
    errno = error_;
    return -1;
  }

  static inline int error_ = 0;
  engine::TextFile::LinkCall previous_;
};

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

// Phones' sandboxes answer EACCES, FAT file systems EPERM, others whatever they like.
TEST(SaveFile, WhereHardLinksAreRefusedThePreviousFileIsKeptAsACopy) {
  for (const int error : {EPERM, EOPNOTSUPP, EMLINK, ENOSYS, EACCES, EXDEV, EIO}) {
    SCOPED_TRACE(std::strerror(error));
    TempFolder folder;
    const fs::path file = folder / "pp.dat";
    const RefusedLinks refused(error);
    SaveFile::Write(file, "one");
    SaveFile::Write(file, "two");
    SaveFile::Write(file, "three");
    EXPECT_EQ(SaveFile::Read(file), "three");
    EXPECT_EQ(SaveFile::Read(folder / "pp.dat.old"), "two");
    EXPECT_THAT(Names(folder.path()), testing::ElementsAre("pp.dat", "pp.dat.old"));
  }
}

TEST(SaveFile, ContentsTheReaderWouldRefuseAreNotWritten) {
  TempFolder folder;
  const fs::path file = folder / "pp.dat";
  SaveFile::Write(file, "kept");
  SaveFile::Write(file, std::string(SaveFile::kMaxSize, 'x'));  // the largest the reader takes
  EXPECT_EQ(SaveFile::Read(file)->size(), SaveFile::kMaxSize);
  try {
    SaveFile::Write(file, std::string(SaveFile::kMaxSize + 1, 'y'));
    ADD_FAILURE() << "no error";
  } catch (const SaveDataError& error) {
    EXPECT_THAT(error.what(), HasSubstr(file.string() + ": refused: "));
  }
  EXPECT_EQ(SaveFile::Read(file)->size(), SaveFile::kMaxSize);
  EXPECT_EQ(SaveFile::Read(folder / "pp.dat.old"), "kept");
}

// Whatever someone put at the names a save writes through: the save goes ahead, writes nothing
// through it, and a folder is kept aside with what is in it.
TEST(SaveFile, WhatStandsAtTheNamesASaveWritesThroughNeitherBlocksNorRedirectsIt) {
  struct Planted {
    const char* what;
    std::function<void(const fs::path& at, const fs::path& outside)> make;
  };
  const Planted planted[] = {
      {"a symbolic link", [](const fs::path& at, const fs::path& outside) { fs::create_symlink(outside, at); }},
      {"a hard link", [](const fs::path& at, const fs::path& outside) { fs::create_hard_link(outside, at); }},
      {"a FIFO", [](const fs::path& at, const fs::path&) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
      {"a folder", [](const fs::path& at, const fs::path&) { fs::create_directories(at / "inside"); }},
  };
  for (const char* name : {"pp.dat.tmp", "pp.dat.old", "pp.dat.old.tmp"}) {
    for (const Planted& p : planted) {
      SCOPED_TRACE(std::string(p.what) + " at " + name);
      TempFolder folder;
      const fs::path outside = folder / "outside";
      fs::create_directory(outside);
      WriteBytes(outside / "target", "theirs");
      const fs::path data = folder / "data";
      fs::create_directory(data);
      SaveFile::Write(data / "pp.dat", "one");
      p.make(data / name, outside / "target");

      EXPECT_NO_THROW(SaveFile::Write(data / "pp.dat", "two"));

      EXPECT_EQ(SaveFile::Read(data / "pp.dat"), "two");
      EXPECT_EQ(SaveFile::Read(data / "pp.dat.old"), "one");
      EXPECT_EQ(ReadBytes(outside / "target"), "theirs");
      if (std::string(p.what) == "a folder") {
        EXPECT_TRUE(fs::is_directory(data / (std::string(name) + ".bad") / "inside"));
      }
    }
  }
}
