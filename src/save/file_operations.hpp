#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Storage {

// The file system calls the save file needs, on the device's disk. Failures raise
// SaveFileError naming the file. A test may stand in one that fails at a chosen call.
class FileOperations {
public:
    virtual ~FileOperations() = default;

    virtual bool Exists(const std::filesystem::path& file) const;
    virtual std::string ReadAll(const std::filesystem::path& file) const;
    // The file's size in bytes, without reading it.
    virtual std::uintmax_t Size(const std::filesystem::path& file) const;
    // Writes the whole text to `file` (replacing it) and returns once it is on the storage
    // device, not only in the system's buffers.
    virtual void WriteDurably(const std::filesystem::path& file, std::string_view text);
    // Renames `from` over `to` in one step (a reader sees the old or the new file, never a
    // mix) and makes the rename itself durable.
    virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to);
};

}  // namespace Storage
