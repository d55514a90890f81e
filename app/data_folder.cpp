#include "data_folder.hpp"

#include <fstream>
#include <string>
#include <system_error>

#include "app_error.hpp"
#include "save/save_file_store.hpp"

namespace tavern::app {

namespace fs = std::filesystem;

void CreateDataFolder(const fs::path& folder) {
    std::error_code ec;
    const fs::file_status status = fs::status(folder, ec);
    if (fs::exists(status)) {
        if (!fs::is_directory(status)) {
            throw AppError("data folder " + folder.string() + " is not a folder");
        }
    } else if (!fs::create_directories(folder, ec) && ec) {
        throw AppError("cannot create the data folder " + folder.string() + ": " + ec.message());
    }
}

void CheckDataFolder(const fs::path& folder) {
    std::error_code ec;
    // Something else under the save's name, or under a name the save is written through (its
    // temporary files and its backup), could be neither loaded nor replaced: the run's
    // progress would be lost at its end.
    for (const fs::path& file : Storage::SaveFileStore::WrittenPaths(folder)) {
        const fs::file_status status = fs::symlink_status(file, ec);
        if (fs::exists(status) && !fs::is_regular_file(status)) {
            throw AppError(file.string() + " is not a file; move it away to play");
        }
    }
    // Opening a named pipe under one of these names would wait for ever for its other end,
    // and a folder would fail the first analytics event in the middle of the run.
    for (const char* name : {kAnalyticsFile, kRemoteConfigFile}) {
        const fs::file_status status = fs::status(folder / name, ec);
        if (fs::exists(status) && !fs::is_regular_file(status)) {
            throw AppError((folder / name).string() + " is not a file; move it away to play");
        }
    }
    // A probe under a name the game never uses tells whether the save can be written, before
    // minutes of play are simulated for nothing.
    const fs::path probe = folder / ".tavern-write-check";
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        if (!out || !(out << 'x') || !out.flush()) {
            throw AppError("data folder " + folder.string() + " is not writable");
        }
    }
    fs::remove(probe, ec);
}

}  // namespace tavern::app
