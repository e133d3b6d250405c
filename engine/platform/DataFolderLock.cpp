#include "engine/platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include "engine/core/Console.h"
#include "engine/platform/DataFolder.h"

namespace engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder)
    : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (fd_ < 0) {
    throw DataFolder::Error(fmt::format("data folder {}: cannot be opened: {}", folder.string(), std::strerror(errno)));
  }
  // flock, not fcntl: its lock belongs to this descriptor, so a second claim from this very process
  // is refused as well, and closing some other descriptor of the folder does not drop it.
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
  const int error = errno;
  ::close(fd_);
  fd_ = -1;
  if (error == EWOULDBLOCK) {
    throw DataFolder::Error(fmt::format(
        "data folder {}: another dicehop is using it; quit that one first, or give this one its own --data-dir",
        folder.string()));
  }
  // Refusing to start would be worse than the rare second game on such a folder. (Network file
  // systems that take the lock as a write lock answer EBADF for a folder opened to read.)
  if (error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS || error == EBADF) {
    Console::Warning(fmt::format("data folder {}: cannot be locked here ({}); another game could use it at once",
                                 folder.string(), std::strerror(error)));
    return;
  }
  throw DataFolder::Error(fmt::format("data folder {}: cannot be locked: {}", folder.string(), std::strerror(error)));
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
