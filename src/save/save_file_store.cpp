/*
 * Keeps one save file, its backup and any set-aside copies in a single folder, doing all disk work
 * through FileOperations. New text reaches a final name only by a rename from a finished temporary
 * file. Write also decides what becomes of the file it replaces, using a hash of the last text
 * written to avoid a needless trial load. Reading never falls back to the backup by itself; the
 * caller picks the path.
 */
#include "save/save_file_store.hpp"

#include <string>
#include <utility>

#include "save/file_operations.hpp"
#include "save/save_document.hpp"
#include "save/save_file_error.hpp"

namespace Storage {

std::array<std::filesystem::path, 4> SaveFileStore::WrittenPaths(
    const std::filesystem::path& folder) {
    const std::filesystem::path save = folder / kFileName;
    std::array<std::filesystem::path, 4> paths{save, save, save, save};
    // += extends the file name itself, giving "SavedData.dat.tmp", where / would name a file
    // inside a folder called "SavedData.dat".
    paths[1] += kTemporarySuffix;
    paths[2] += kBackupSuffix;
    paths[3] += kBackupTemporarySuffix;
    return paths;
}

// Only a reference to the file operations is kept, so they must outlive the store.
SaveFileStore::SaveFileStore(std::filesystem::path folder, FileOperations& files)
    : _path(std::move(folder) / kFileName), _files(files) {}

std::filesystem::path SaveFileStore::Sibling(std::string_view suffix) const {
    std::filesystem::path sibling = _path;
    sibling += std::string(suffix);
    return sibling;
}

std::filesystem::path SaveFileStore::BackupPath() const {
    return Sibling(kBackupSuffix);
}
std::filesystem::path SaveFileStore::TemporaryPath() const {
    return Sibling(kTemporarySuffix);
}

bool SaveFileStore::HasSave() const {
    return Exists(_path) || Exists(BackupPath());
}

bool SaveFileStore::Exists(const std::filesystem::path& file) const {
    return _files.Exists(file);
}

std::string SaveFileStore::Read(const std::filesystem::path& file) const {
    if (const std::uintmax_t size = _files.Size(file); size > SaveDocument::MaxFileBytes) {
        throw SaveFileError(SaveDocument::TooLarge(size));
    }
    return _files.ReadAll(file);
}

void SaveFileStore::Write(std::string_view text,
                          const std::function<bool(std::string_view)>& loads) {
    const std::filesystem::path temporary = TemporaryPath();
    // Written before the old file is touched: if this throws, the save and its backup are as they
    // were.
    _files.WriteDurably(temporary, text);

    if (_files.Exists(_path)) {
        const std::string previous = _files.ReadAll(_path);
        // The hash lives in memory only, so the first Write of a new store has to ask loads about
        // the file it finds.
        const bool known = _written && *_written == std::hash<std::string_view>{}(previous);
        if (known || loads(previous)) {
            // Through a temporary file of its own, so the backup too is whole at every moment.
            const std::filesystem::path backupTemporary = Sibling(kBackupTemporarySuffix);
            _files.WriteDurably(backupTemporary, previous);
            _files.Rename(backupTemporary, BackupPath());
        } else {
            // An earlier backup is left alone here, so a file that does not load never replaces
            // one that did.
            MoveAside(_path);
        }
    }

    _files.Rename(temporary, _path);
    // Set after the rename, so a failed save does not count its text as known.
    _written = std::hash<std::string_view>{}(text);
}

std::filesystem::path SaveFileStore::FreeName(const std::filesystem::path& file,
                                              std::string_view suffix) const {
    std::filesystem::path free = file;
    free += std::string(suffix);
    // With ".bad" and ".bad2" taken, n = 2 finds ".bad2" in use and n = 3 returns ".bad3". The
    // name is rebuilt from file on each pass, or the suffixes would pile up.
    for (int n = 2; _files.Exists(free); ++n) {
        free = file;
        free += std::string(suffix) + std::to_string(n);
    }
    return free;
}

std::filesystem::path SaveFileStore::MoveAside(const std::filesystem::path& file) {
    const std::filesystem::path aside = FreeName(file, ".bad");
    _files.Rename(file, aside);
    return aside;
}

std::filesystem::path SaveFileStore::KeepCopy(std::string_view text, std::string_view suffix) {
    const std::filesystem::path copy = FreeName(_path, suffix);
    const std::filesystem::path temporary = Sibling(".copy.tmp");
    _files.WriteDurably(temporary, text);
    _files.Rename(temporary, copy);
    return copy;
}

}  // namespace Storage
