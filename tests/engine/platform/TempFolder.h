/*
 * Gives each test its own place on disk, created on construction and deleted on destruction, so
 * paths taken from it must not outlive it.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

// A fresh, empty folder under the system temporary directory, removed with everything in it.
class TempFolder {
 public:
  TempFolder() : path_(std::filesystem::temp_directory_path() / UniqueName()) {
    std::filesystem::create_directories(path_);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& child) const { return path_ / child; }

 private:
  // The process id separates test programs running at once, the random number folders within one.
  static std::string UniqueName() {
    std::random_device device;
    return "dicehop-test-" + std::to_string(::getpid()) + "-" + std::to_string(device());
  }

  std::filesystem::path path_;
};
