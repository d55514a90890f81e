/*
 * Takes an exclusive flock on one file in the data folder when constructed and gives it up when
 * destroyed, so a second program fails at once instead of waiting.
 */
#include "data_folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "app_error.hpp"

namespace tavern::app {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFileName;
    descriptor_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor_ < 0) {
        throw AppError("cannot open the lock file " + file.string() + ": " + std::strerror(errno));
    }
    int result = 0;
    while ((result = ::flock(descriptor_, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (result != 0) {
        // close may overwrite errno, so its value is kept first. The destructor does not run when
        // a constructor throws, so the descriptor is closed here.
        const int error = errno;
        ::close(descriptor_);
        descriptor_ = -1;
        if (error == EWOULDBLOCK) {
            throw AppError("the data folder " + folder.string() +
                           " is in use by another tavern program; nothing was changed");
        }
        throw AppError("cannot lock " + file.string() + ": " + std::strerror(error));
    }
}

DataFolderLock::~DataFolderLock() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

}  // namespace tavern::app
