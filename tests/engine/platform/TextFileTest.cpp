#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "TempFolder.h"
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

// A folder for the game's files and, beside it, a file of someone else's that links may point at.
struct Folders {
  TempFolder root;
  fs::path data = root / "data";
  fs::path theirs = root / "elsewhere" / "theirs";

  Folders() {
    fs::create_directories(data);
    fs::create_directories(theirs.parent_path());
    WriteText(theirs, "not yours");
  }
};

struct Planted {
  const char* what;
  std::function<void(const fs::path& at, const fs::path& theirs)> make;
};

const Planted kPlanted[] = {
    {"a symbolic link", [](const fs::path& at, const fs::path& theirs) { fs::create_symlink(theirs, at); }},
    {"a hard link", [](const fs::path& at, const fs::path& theirs) { fs::create_hard_link(theirs, at); }},
    {"a FIFO", [](const fs::path& at, const fs::path&) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
};

}  // namespace

TEST(TextFile, AnAtomicWriteGoesThroughWhateverStandsAtItsTemporaryName) {
  for (const Planted& planted : kPlanted) {
    SCOPED_TRACE(planted.what);
    Folders folders;
    const fs::path file = folders.data / "prefs.json";
    planted.make(folders.data / "prefs.json.tmp", folders.theirs);

    TextFile::WriteAtomically(file, "new");  // and does not hang on the FIFO

    EXPECT_EQ(ReadText(file), "new");
    EXPECT_EQ(ReadText(folders.theirs), "not yours");
    EXPECT_FALSE(fs::exists(fs::symlink_status(folders.data / "prefs.json.tmp")));
  }
  Folders folders;
  fs::create_directories(folders.data / "prefs.json.tmp" / "inside");
  TextFile::WriteAtomically(folders.data / "prefs.json", "new");
  EXPECT_EQ(ReadText(folders.data / "prefs.json"), "new");
  EXPECT_TRUE(fs::is_directory(folders.data / "prefs.json.tmp.bad" / "inside"));
}
