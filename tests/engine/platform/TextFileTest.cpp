/*
 * Tests the file layer: reading with a size limit, replacing a file through a temporary one,
 * keeping the previous contents under a suffix, and moving a file aside. Helper objects swap the
 * link and flush calls inside TextFile for the length of a scope, so refusals and disk errors can
 * be produced at will. These hooks and their recorded state are static, so only one helper of each
 * kind may be alive at a time. Other tests plant links, FIFOs and folders at the names a write
 * uses and then check both the game's file and the file outside its folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "TempFolder.h"
#include "engine/platform/FileError.h"
#include "engine/platform/TextFile.h"

using engine::TextFile;

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// Sorted because directory order is unspecified, while the tests compare against a fixed list.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The reason a read fails with; a default error_code when it does not fail.
std::error_code ReadFailure(const fs::path& file, std::size_t limit) {
  // An absent file makes Read return nullopt without throwing, so it gives the default code as
  // well. Exceptions other than FileError pass through and fail the test.
  try {
    TextFile::Read(file, limit);
  } catch (const engine::FileError& error) {
    return error.code();
  }
  return {};
}

// A folder for the game's files and, beside it, a file of someone else's that links may point at.
struct Folders {
  // Members are initialised in declaration order, so `root` must stay first: the two paths below
  // are built from it.
  TempFolder root;
  fs::path data = root / "data";
  fs::path theirs = root / "elsewhere" / "theirs";

  Folders() {
    fs::create_directories(data);
    fs::create_directories(theirs.parent_path());
    WriteText(theirs, "not yours");
  }
};

// One kind of obstacle. `make` creates it at `at`; the link kinds point it to `theirs`, the others
// ignore that argument.
struct Planted {
  const char* what;
  std::function<void(const fs::path& at, const fs::path& theirs)> make;
};

const Planted kPlanted[] = {
    {"a symbolic link", [](const fs::path& at, const fs::path& theirs) { fs::create_symlink(theirs, at); }},
    {"a hard link", [](const fs::path& at, const fs::path& theirs) { fs::create_hard_link(theirs, at); }},
    {"a FIFO", [](const fs::path& at, const fs::path&) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
    {"a folder", [](const fs::path& at, const fs::path&) { fs::create_directories(at / "inside"); }},
};

// Plays a file system that refuses hard links with one errno, for the life of the object.
class RefusedLinks {
 public:
  // The initialiser installs Refuse and keeps the call it replaced, which the destructor puts
  // back. Copying is disabled because a copy would restore it a second time.
  explicit RefusedLinks(int error) : previous_(TextFile::ReplaceLinkForTests(&Refuse)) { error_ = error; }
  RefusedLinks(const RefusedLinks&) = delete;
  RefusedLinks& operator=(const RefusedLinks&) = delete;
  ~RefusedLinks() { TextFile::ReplaceLinkForTests(previous_); }

 private:
  // Follows the convention of link(2): -1 as the result, with the reason in errno.
  static int Refuse(const char*, const char*) {
    errno = error_;
    return -1;
  }

  // Static because Refuse is handed over as a plain function pointer and has no object to read
  // from.
  static inline int error_ = 0;
  TextFile::LinkCall previous_;
};

// Notes what each flush is given (a folder or a file, and which), then flushes it or fails.
class RecordedFlushes {
 public:
  // A flush sees only a descriptor, so the inode identifies the file. It also survives a rename:
  // the entry noted for the temporary file matches the final name afterwards.
  struct Flush {
    bool folder;
    ino_t inode;
    friend bool operator==(const Flush&, const Flush&) = default;
  };

  explicit RecordedFlushes(int failWith = 0) : previous_(TextFile::ReplaceSyncForTests(&Record)) {
    // The list is static and would otherwise still hold the flushes of an earlier object.
    flushes_.clear();
    failWith_ = failWith;
  }
  RecordedFlushes(const RecordedFlushes&) = delete;
  RecordedFlushes& operator=(const RecordedFlushes&) = delete;
  ~RecordedFlushes() { TextFile::ReplaceSyncForTests(previous_); }

  const std::vector<Flush>& flushes() const { return flushes_; }

 private:
  // The flush is noted before its outcome is decided, so failing ones are listed too. With
  // failWith_ at 0 the real fsync runs; otherwise nothing is flushed and errno carries the chosen
  // error.
  static int Record(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return -1;
    flushes_.push_back({S_ISDIR(info.st_mode), info.st_ino});
    if (failWith_ == 0) return ::fsync(fd);
    errno = failWith_;
    return -1;
  }

  static inline std::vector<Flush> flushes_;
  static inline int failWith_ = 0;
  TextFile::SyncCall previous_;
};

// Builds the entry expected for whatever stands at `path` now, so it must be called after the
// write has renamed its file into place.
RecordedFlushes::Flush FlushOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return {S_ISDIR(info.st_mode), info.st_ino};
}

}  // namespace

TEST(TextFile, ReadsOnlyRegularFilesWithinTheLimit) {
  TempFolder folder;
  EXPECT_EQ(TextFile::Read(folder / "absent"), std::nullopt);
  WriteText(folder / "four", "four");
  EXPECT_EQ(TextFile::Read(folder / "four", 4), "four");
  // The limit is inclusive: the 4 bytes of "four" pass with a limit of 4 and are refused with 3.
  EXPECT_EQ(ReadFailure(folder / "four", 3), std::errc::file_too_large);
  ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
  EXPECT_EQ(ReadFailure(folder / "fifo", 100), std::errc::invalid_argument);  // and does not hang
  EXPECT_EQ(ReadFailure(folder.path(), 100), std::errc::is_a_directory);
}

TEST(TextFile, EachWriteKeepsThePreviousFileUnderItsSuffix) {
  TempFolder folder;
  const fs::path file = folder / "pp.dat";
  // There is nothing to keep on the first write, so no `.old` appears. After "two" the copy holds
  // "one", and after "three" it holds "two": a single generation is kept.
  TextFile::WriteKeepingPrevious(file, "one", ".old");
  EXPECT_FALSE(fs::exists(folder / "pp.dat.old"));
  TextFile::WriteKeepingPrevious(file, "two", ".old");
  TextFile::WriteKeepingPrevious(file, "three", ".old");
  EXPECT_EQ(ReadText(file), "three");
  EXPECT_EQ(ReadText(folder / "pp.dat.old"), "two");
  EXPECT_THAT(Names(folder.path()), testing::ElementsAre("pp.dat", "pp.dat.old"));
  // The copy is a file of its own, not a second name that the next write would change.
  TextFile::WriteKeepingPrevious(file, "four", ".old");
  EXPECT_EQ(ReadText(folder / "pp.dat.old"), "three");
  // A plain atomic write replaces the file but leaves the kept copy alone, so "four" is not saved
  // anywhere.
  TextFile::WriteAtomically(file, "five");
  EXPECT_EQ(ReadText(file), "five");
  EXPECT_EQ(ReadText(folder / "pp.dat.old"), "three");
}

// Phones' sandboxes answer EACCES, FAT file systems EPERM, others whatever they like.
TEST(TextFile, WhereHardLinksAreRefusedThePreviousFileIsKeptAsACopy) {
  for (const int error : {EPERM, EOPNOTSUPP, EMLINK, ENOSYS, EACCES, EXDEV, EIO}) {
    SCOPED_TRACE(std::strerror(error));
    TempFolder folder;
    const fs::path file = folder / "pp.dat";
    // Refuses links for all three writes of this pass, and gives the real call back before the
    // next error is tried.
    const RefusedLinks refused(error);
    TextFile::WriteKeepingPrevious(file, "one", ".old");
    TextFile::WriteKeepingPrevious(file, "two", ".old");
    TextFile::WriteKeepingPrevious(file, "three", ".old");
    EXPECT_EQ(ReadText(file), "three");
    EXPECT_EQ(ReadText(folder / "pp.dat.old"), "two");
    EXPECT_THAT(Names(folder.path()), testing::ElementsAre("pp.dat", "pp.dat.old"));
  }
}

// Whatever someone put at the names a write goes through: the write goes ahead, writes nothing
// through it and does not hang on it; a link or FIFO is gone, a folder is kept aside with what is in it.
TEST(TextFile, WhatStandsAtTheNamesAWriteGoesThroughNeitherBlocksNorRedirectsIt) {
  struct Write {
    const char* plantedAt;
    bool keepsPrevious;
  };
  // A plain write is tested at its `.tmp` name; one that keeps the previous file also at `.old`
  // and `.old.tmp`. With the four kinds of obstacle this makes 16 combinations, each in new
  // folders.
  const Write writes[] = {
      {"prefs.json.tmp", false}, {"prefs.json.tmp", true}, {"prefs.json.old", true}, {"prefs.json.old.tmp", true}};
  for (const Write& w : writes) {
    for (const Planted& planted : kPlanted) {
      SCOPED_TRACE(std::string(planted.what) + " at " + w.plantedAt + (w.keepsPrevious ? ", keeping the previous" : ""));
      Folders folders;
      const fs::path file = folders.data / "prefs.json";
      auto write = [&](const char* contents) {
        if (w.keepsPrevious) {
          TextFile::WriteKeepingPrevious(file, contents, ".old");
        } else {
          TextFile::WriteAtomically(file, contents);
        }
      };
      // Written before planting, so the second write has a previous "one" to keep.
      write("one");
      planted.make(folders.data / w.plantedAt, folders.theirs);

      EXPECT_NO_THROW(write("two"));

      EXPECT_EQ(ReadText(file), "two");
      if (w.keepsPrevious) {
        EXPECT_EQ(ReadText(folders.data / "prefs.json.old"), "one");
      }
      // Fails if the write followed the symbolic link, or wrote into the inode that the hard link
      // shares.
      EXPECT_EQ(ReadText(folders.theirs), "not yours");
      // symlink_status looks at the name itself. A plain exists would follow a link and miss one
      // whose target is gone.
      EXPECT_FALSE(fs::exists(fs::symlink_status(folders.data / "prefs.json.tmp")));
      EXPECT_FALSE(fs::exists(fs::symlink_status(folders.data / "prefs.json.old.tmp")));
      if (std::string(planted.what) == "a folder") {
        // For a folder planted at `prefs.json.tmp` this looks for `prefs.json.tmp.bad/inside`.
        EXPECT_TRUE(fs::is_directory(folders.data / (std::string(w.plantedAt) + ".bad") / "inside"));
      }
    }
  }
}

TEST(TextFile, SettingAsideNeverOverwritesAnEarlierCopy) {
  TempFolder folder;
  const fs::path file = folder / "gs.dat";
  struct Copy {
    const char* contents;
    const char* keptAs;
  };
  const Copy copies[] = {{"first", "gs.dat.bad"}, {"second", "gs.dat.bad.2"}, {"third", "gs.dat.bad.3"}};
  for (const Copy& copy : copies) {
    WriteText(file, copy.contents);
    EXPECT_EQ(TextFile::SetAside(file), folder / copy.keptAs);
  }
  EXPECT_FALSE(fs::exists(file));
  // Checked only once all three are moved, so a later move that overwrote an earlier copy would
  // show.
  for (const Copy& copy : copies) EXPECT_EQ(ReadText(folder / copy.keptAs), copy.contents);
}

// Without the file's flush a crash soon after the rename can leave an empty file in place;
// without the folder's, the rename itself may be lost.
TEST(TextFile, AWriteFlushesTheNewFileAndThenTheFolderThatNamesIt) {
  for (const bool keepPrevious : {false, true}) {
    SCOPED_TRACE(keepPrevious ? "keeping the previous" : "atomically");
    TempFolder folder;
    const fs::path file = folder / "prefs.json";
    TextFile::WriteAtomically(file, "one");
    // Recording starts after "one" is in place, so only the flushes of the second write are
    // listed.
    const RecordedFlushes recorded;

    if (keepPrevious) {
      TextFile::WriteKeepingPrevious(file, "two", ".old");
    } else {
      TextFile::WriteAtomically(file, "two");
    }

    // ElementsAre fixes both order and number: the file first, then its folder, and no other
    // flush, even when the previous file is kept.
    EXPECT_THAT(recorded.flushes(), testing::ElementsAre(FlushOf(file), FlushOf(folder.path())));
  }
  TempFolder folder;
  WriteText(folder / "gs.dat", "unreadable");
  const RecordedFlushes recorded;
  TextFile::SetAside(folder / "gs.dat");
  // Moving aside only renames, so the folder is flushed and the contents are not.
  EXPECT_THAT(recorded.flushes(), testing::ElementsAre(FlushOf(folder.path())));
}

TEST(TextFile, AFailedFlushFailsTheWriteAndLeavesTheFileAsItWas) {
  TempFolder folder;
  const fs::path file = folder / "prefs.json";
  TextFile::WriteAtomically(file, "one");
  // Installed after "one" is written, so only the second write meets the error.
  const RecordedFlushes failing(EIO);
  try {
    TextFile::WriteAtomically(file, "two");
    ADD_FAILURE() << "no error";
  } catch (const engine::FileError& error) {
    EXPECT_EQ(error.action(), "cannot flush to disk");
    // The error names the temporary file: the flush comes before the rename, which is why "one" is
    // still in place below.
    EXPECT_EQ(error.path1(), folder / "prefs.json.tmp");
    EXPECT_EQ(error.code(), std::errc::io_error);
  }
  EXPECT_EQ(ReadText(file), "one");
  // The failed write has also removed its temporary file.
  EXPECT_THAT(Names(folder.path()), testing::ElementsAre("prefs.json"));
}
