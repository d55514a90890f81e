#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Storage {

class FileOperations;

// "SavedData.dat" in the data folder, written so that a crash at any moment leaves a file
// that loads: the new text goes to a temporary file in the same folder, is flushed to disk and
// renamed over the save file; the file it replaces is first kept as "SavedData.dat.bak" when
// it loads, else moved aside. A file is never deleted: one that does not load is renamed to
// "SavedData.dat.bad" (or ".bad2", ...).
class SaveFileStore {
public:
    // The save's name in its data folder.
    static constexpr std::string_view kFileName = "SavedData.dat";
    // Every path a save in `folder` is written under: the save, its temporary file, its backup
    // and the backup's temporary file. Anything but a file at one of them fails the next save.
    static std::array<std::filesystem::path, 4> WrittenPaths(const std::filesystem::path& folder);

    SaveFileStore(std::filesystem::path folder, FileOperations& files);

    const std::filesystem::path& SaveFilePath() const { return _path; }
    std::filesystem::path BackupPath() const;
    std::filesystem::path TemporaryPath() const;

    // Whether there is a save file or a backup of one.
    bool HasSave() const;
    bool Exists(const std::filesystem::path& file) const;
    // The whole text of `file`; SaveFileError, before reading, when it is larger than a save
    // file may be.
    std::string Read(const std::filesystem::path& file) const;

    // Makes `text` the save file. `loads` tells whether the text of the file being replaced
    // would load; texts this store wrote itself are known to.
    void Write(std::string_view text, const std::function<bool(std::string_view)>& loads);

    // Renames a file that did not load out of the way; returns its new path.
    std::filesystem::path MoveAside(const std::filesystem::path& file);
    // Keeps a copy of `text` beside the save, as "SavedData.dat.skipped" (or ".skipped2",
    // ...), never replacing an earlier copy; returns its path.
    std::filesystem::path KeepCopy(std::string_view text, std::string_view suffix);

private:
    // `file` + suffix, numbered from 2 on while such a file exists.
    std::filesystem::path FreeName(const std::filesystem::path& file,
                                   std::string_view suffix) const;
    std::filesystem::path Sibling(std::string_view suffix) const;

    static constexpr std::string_view kTemporarySuffix = ".tmp";
    static constexpr std::string_view kBackupSuffix = ".bak";
    static constexpr std::string_view kBackupTemporarySuffix = ".bak.tmp";

    std::filesystem::path _path;
    FileOperations& _files;
    std::optional<std::size_t> _written;  // hash of the text written last
};

}  // namespace Storage
