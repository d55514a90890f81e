#pragma once

#include <filesystem>

namespace tavern::app {

// One program per data folder: an exclusive lock (flock) on "tavern.lock" in it, held while
// this object lives. The file itself is left in place; only the lock on it matters.
class DataFolderLock {
public:
    // AppError at once, touching nothing else, when another program holds the folder.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    static constexpr const char* kFileName = "tavern.lock";

private:
    int descriptor_ = -1;
};

}  // namespace tavern::app
