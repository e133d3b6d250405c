/*
 * Shared helpers for the save tests: raw file access and a fixture that gives DataManager a
 * temporary folder and collects the log. The sink, the log threshold and the managers are global
 * state, so SetUp remembers the first two and TearDown puts them back. Reconfigure can be called
 * again in the middle of a test to act as a restart on the same folder.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/LogSystem.h"
#include "data/AES.h"
#include "data/DataManager.h"
#include "data/ResourceManager.h"
#include "data/SaveKeys.h"
#include "engine/core/Console.h"
#include "engine/platform/TempFolder.h"

namespace fs = std::filesystem;

// Replaces the whole file; binary mode keeps the bytes as given.
inline void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Copies the stream buffer, so white space and zero bytes survive. A file that cannot be opened
// reads as empty, without an error.
inline std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A DataManager on an empty data folder of its own, with every log line kept.
class SaveTest : public ::testing::Test {
 protected:
  static constexpr const char* kDevice = "0123456789abcdef0123456789abcdef";

  void SetUp() override {
    // The sink refers to this fixture and must be taken out again before the fixture is destroyed.
    previousSink_ = engine::Console::SetSink(
        [this](engine::Console::Level, std::string_view line) { log_.emplace_back(line); });
    previousThreshold_ = LogSystem::LogImportanceParam;
    // Lowered before Reconfigure, so that messages from configuring are collected too.
    LogSystem::LogImportanceParam = LogSystem::LogImportance::unimportant;
    Reconfigure();
  }

  void TearDown() override {
    LogSystem::LogImportanceParam = previousThreshold_;
    engine::Console::SetSink(previousSink_);
  }

  // As a new run of the game: nothing loaded, the store never initialised.
  void Reconfigure() {
    // Loaded state is dropped but the files in the folder stay, so the next load sees what the
    // test has saved so far.
    ResourceManager::Reset();
    DataManager::Configure({folder_.path(), kDevice, std::nullopt});
  }

  fs::path PathOf(const std::string& name) const { return folder_ / name; }

  // The part must lie within a single line; text spread over two lines is not found.
  bool Logged(const std::string& part) const {
    for (const std::string& line : log_) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }

  // Joins the lines for matching or for showing in a failure message.
  std::string LogText() const {
    std::string text;
    for (const std::string& line : log_) text += line + "\n";
    return text;
  }

  TempFolder folder_;
  std::vector<std::string> log_;

 private:
  engine::Console::Sink previousSink_;
  LogSystem::LogImportance previousThreshold_ = LogSystem::LogImportance::unimportant;
};
