/*
 * Tests how save files are replaced and read on a real file system. Writing goes through a
 * temporary file and leaves the previous contents in an ".old" copy; reading limits size and file
 * type. Each test works in a temporary folder of its own, and failures are judged by the message
 * of SaveDataError.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "SaveTestSupport.h"
#include "data/SaveDataError.h"
#include "data/SaveFile.h"

using testing::HasSubstr;

namespace {

// Yields the error's message, or "no error" if the read succeeds or finds no file, so that a
// missing failure shows in the match.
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
  // The first write has nothing to preserve.
  EXPECT_FALSE(fs::exists(folder / "pp.dat.old"));
  SaveFile::Write(file, "two");
  SaveFile::Write(file, "three");
  EXPECT_EQ(SaveFile::Read(file), "three");
  // Only one generation is kept: after three writes "one" is gone.
  EXPECT_EQ(SaveFile::Read(folder / "pp.dat.old"), "two");
  // The temporary file must not be left behind by a completed write.
  EXPECT_FALSE(fs::exists(folder / "pp.dat.tmp"));
  // The copy is a file of its own, not a second name that the next write would change.
  SaveFile::Write(file, "four");
  EXPECT_EQ(SaveFile::Read(folder / "pp.dat.old"), "three");
}

TEST(SaveFile, ReadsOnlyRegularFilesOfAPlausibleSize) {
  TempFolder folder;
  // An absent file is an ordinary result, not an error, so callers can tell a first run from a
  // damaged save.
  EXPECT_EQ(SaveFile::Read(folder / "absent"), std::nullopt);
  // One byte over the limit is enough to be refused.
  WriteBytes(folder / "huge", std::string(SaveFile::kMaxSize + 1, 'x'));
  EXPECT_THAT(ReadError(folder / "huge"), HasSubstr("larger than"));
  // Opening a pipe that has no writer normally blocks the reader, which is why the file type
  // matters before any reading.
  ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
  EXPECT_THAT(ReadError(folder / "fifo"), HasSubstr("not a regular file"));  // and does not hang
  EXPECT_THAT(ReadError(folder.path()), HasSubstr("Is a directory"));
}

TEST(SaveFile, ContentsTheReaderWouldRefuseAreNotWritten) {
  TempFolder folder;
  const fs::path file = folder / "pp.dat";
  SaveFile::Write(file, "kept");
  SaveFile::Write(file, std::string(SaveFile::kMaxSize, 'x'));  // the largest the reader takes
  EXPECT_EQ(SaveFile::Read(file)->size(), SaveFile::kMaxSize);
  // The refusal has to come before either file is touched; the checks after this block find both
  // the current file and its old copy as they were.
  try {
    SaveFile::Write(file, std::string(SaveFile::kMaxSize + 1, 'y'));
    ADD_FAILURE() << "no error";
  } catch (const SaveDataError& error) {
    EXPECT_THAT(error.what(), HasSubstr(file.string() + ": refused: "));
  }
  EXPECT_EQ(SaveFile::Read(file)->size(), SaveFile::kMaxSize);
  EXPECT_EQ(SaveFile::Read(folder / "pp.dat.old"), "kept");
}

TEST(SaveFile, AFailedWriteNamesTheFileWhatWasBeingDoneAndWhy) {
  TempFolder folder;
  // The folder "gone" is not created, so the write fails at its first step, making the temporary
  // file, and the message names that file.
  const fs::path file = folder / "gone" / "pp.dat";
  try {
    SaveFile::Write(file, "lost");
    ADD_FAILURE() << "no error";
  } catch (const SaveDataError& error) {
    // The reason is taken from the standard library so that the comparison follows the system's
    // own wording.
    EXPECT_EQ(std::string(error.what()), (folder / "gone" / "pp.dat.tmp").string() + ": cannot create: " +
                                             std::make_error_code(std::errc::no_such_file_or_directory).message());
  }
}
