#pragma once

#include <filesystem>

namespace engine {

// Claims a data folder for one running game: two games saving into one folder would trample each
// other's files. The claim is an advisory lock on the folder, held while the object lives and
// dropped by the system when the process ends, however it ends.
class DataFolderLock {
 public:
  // Throws DataFolder::Error naming the folder when another game holds it, or when it cannot be
  // opened. Where the file system has no such locks, a warning says the folder is unguarded.
  explicit DataFolderLock(const std::filesystem::path& folder);
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

 private:
  int fd_ = -1;
};

}  // namespace engine
