/*
 * Checks which SDL video and audio drivers are proposed for a given machine, then what the game
 * prints when it starts with neither a display nor sound. The first test is a table: each row
 * describes a machine as a Surroundings value, and both driver lists are computed from that value
 * alone. The second runs the real executable through the shell, sends its error output to a file
 * in a temporary folder and checks each line of that file.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "OffscreenRun.h"
#include "frontend/DriverChoice.h"

using frontend::DriverChoice;
using frontend::Surroundings;

TEST(DriverChoice, TriesOnlyTheDriversThisMachineCanServe) {
  // Starts from a known system with nothing else set, so a row states just what differs. The last
  // row uses a plain Surroundings instead, to leave knownSystem unset.
  auto linux = [](auto change) {
    Surroundings here;
    here.knownSystem = true;
    change(here);
    return here;
  };
  const struct {
    const char* name;
    Surroundings here;
    std::optional<std::string> video;
    std::optional<std::string> audio;
  } cases[] = {
      {"nothing at all", linux([](Surroundings&) {}), "offscreen", ""},
      {"an X display and a sound card", linux([](Surroundings& s) { s.x11Display = s.soundCards = true; }),
       "x11,offscreen", "alsa"},
      {"a Wayland session with a sound server",
       linux([](Surroundings& s) { s.waylandDisplay = s.pulseServer = s.pipewireServer = s.soundCards = true; }),
       "wayland,offscreen", "pulseaudio,pipewire,alsa"},
      {"both displays", linux([](Surroundings& s) { s.x11Display = s.waylandDisplay = true; }),
       "x11,wayland,offscreen", ""},
      {"a console", linux([](Surroundings& s) { s.drmDevices = true; }), "kmsdrm,offscreen", ""},
      {"a console under a display", linux([](Surroundings& s) { s.drmDevices = s.x11Display = true; }),
       "x11,offscreen", ""},
      {"the player's own choice",
       linux([](Surroundings& s) { s.videoDriverAsked = s.audioDriverAsked = true; }), std::nullopt, std::nullopt},
      {"another system", Surroundings{}, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty string and nullopt are different answers here: the first is a list with no driver
    // in it, the second means no list is given at all.
    EXPECT_EQ(DriverChoice::VideoDrivers(c.here), c.video);
    EXPECT_EQ(DriverChoice::AudioDrivers(c.here), c.audio);
  }
}

// Without a display or a sound card the libraries behind SDL's drivers have nothing to say: the
// game alone tells what is missing, once.
TEST(DriverChoice, AStartWithoutDisplayOrSoundSpeaksOnlyInTheGamesWords) {
  // The process id in the name keeps test processes that run at the same time out of each other's
  // folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("dicehop-quiet-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path errors = folder / "errors.txt";
  // getenv gives null for an unset variable, and a std::string must not be built from null, hence
  // the fallback to "" below.
  const char* asan = std::getenv("ASAN_OPTIONS");
  // Mesa's driver keeps what it allocates until the process ends.
  const std::string quiet = "ASAN_OPTIONS=" + std::string(asan ? asan : "") + ":detect_leaks=0";
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER "
                              "-u XDG_RUNTIME_DIR -u PULSE_SERVER " +
                              quiet + " " + offscreen::DicehopExecutable() +
                              " play --frames 3 --log-level none --data-dir " + (folder / "data").string() + " 2>" +
                              errors.string() + " </dev/null";
  const int status = std::system(command.c_str());
  // The exit code below has meaning only if the process ended by itself and not by a signal.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::ifstream in(errors);
  std::istringstream said(std::string(std::istreambuf_iterator<char>(in), {}));
  int silentLines = 0;
  for (std::string line; std::getline(said, line);) {
    // With a start position of 0, rfind can match only at the beginning, so this is a prefix test.
    EXPECT_EQ(line.rfind("dicehop: ", 0), 0u) << "not the game's own line: " << line;
    silentLines += line.find("playing silently") != std::string::npos;
  }
  // No such line is accepted too; what fails is saying it twice.
  EXPECT_LE(silentLines, 1);
  std::filesystem::remove_all(folder);
}
