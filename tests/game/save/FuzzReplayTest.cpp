/*
 * Replays stored fuzzer inputs as an ordinary test. A table pairs each target's folder name with
 * its check function; the test walks that target's corpus and crashes folders and hands every
 * file's bytes to the check, with the path in the trace so that a failure names its input.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "SaveTestSupport.h"
#include "assets/BuiltInConfig.h"
#include "fuzz/FuzzTargets.h"
#include "fuzz/ScriptFuzzTargets.h"

namespace {

// The static is parsed on the first call and shared by all replayed inputs.
const BaseDataObject& Config() {
  static const BaseDataObject config = BaseDataObject::Parse(BuiltInConfigText(), "data");
  return config;
}

// Taken from the path of this source, so the source tree must still be in place when the test
// runs.
const fs::path kFuzzFolder = fs::path(__FILE__).parent_path() / "../../../fuzz";

}  // namespace

// Every seed and every input that once crashed a fuzzer goes through the fuzzer's checks again.
TEST(FuzzReplay, SeedsAndCrashReproducersPassTheFuzzersChecks) {
  const std::pair<const char*, std::function<void(std::string_view)>> targets[] = {
      {"base64_cipher", FuzzBase64Cipher},
      {"player_prefs", [](std::string_view input) { FuzzPlayerPrefs(input, Config()); }},
      {"game_settings", FuzzGameSettings},
      {"analytics_data", FuzzAnalyticsData},
      {"config", FuzzConfig},
      {"script_line", FuzzScriptLine},
  };
  const auto threshold = LogSystem::LogImportanceParam;
  LogSystem::LogImportanceParam = LogSystem::LogImportance::none;
  int replayed = 0;
  for (const auto& [target, check] : targets) {
    for (const char* kind : {"corpus", "crashes"}) {
      const fs::path folder = kFuzzFolder / kind / target;
      // A missing folder fails here instead of quietly replaying nothing.
      ASSERT_TRUE(fs::is_directory(folder)) << folder;
      for (const auto& entry : fs::directory_iterator(folder)) {
        // Dot files, such as placeholders for an empty folder, are not inputs.
        if (entry.path().filename().string().starts_with(".")) continue;
        SCOPED_TRACE(entry.path().string());
        check(ReadBytes(entry.path()));
        ++replayed;
      }
    }
  }
  LogSystem::LogImportanceParam = threshold;
  // Guards against a run that passes because the folders were nearly empty.
  EXPECT_GT(replayed, 10);
}
