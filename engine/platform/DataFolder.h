#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

// The folder where everything the game keeps between runs lives.
class DataFolder {
 public:
  // What went wrong and with which path; the message is meant to be shown as it is.
  class Error : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  // The per-user default: $XDG_DATA_HOME/dicehop, else $HOME/.local/share/dicehop. Unset, empty
  // or relative variables count as absent. Throws Error when neither is usable.
  static std::filesystem::path DefaultPath();
  // The explicit folder when it is non-empty, else the default; prepared as by Prepare.
  static std::filesystem::path Resolve(const std::filesystem::path& explicitFolder = {});
  // Creates the folder with its parents when missing and returns it made absolute, so a later
  // change of working directory cannot move it. Throws Error when it cannot be created or
  // something other than a directory stands there.
  static std::filesystem::path Prepare(const std::filesystem::path& folder);
};

}  // namespace engine
