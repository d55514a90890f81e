#include "save/file_operations.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "save/save_file_error.hpp"

namespace Storage {
namespace {

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& file, int error) {
    throw SaveFileError(what + " " + file.string() + ": " + std::strerror(error));
}

// Flushes a folder's entry list, so that a rename in it survives a power loss.
void SyncFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) {
        Fail("cannot open the folder", folder, errno);
    }
    const int result = ::fsync(descriptor);
    const int error = errno;
    ::close(descriptor);
    if (result != 0) {
        Fail("cannot flush the folder", folder, error);
    }
}

}  // namespace

bool FileOperations::Exists(const std::filesystem::path& file) const {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

std::string FileOperations::ReadAll(const std::filesystem::path& file) const {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Fail("cannot open", file, errno);
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Fail("cannot read", file, errno);
    }
    return text;
}

std::uintmax_t FileOperations::Size(const std::filesystem::path& file) const {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) {
        throw SaveFileError("cannot read the size of " + file.string() + ": " + error.message());
    }
    return size;
}

void FileOperations::WriteDurably(const std::filesystem::path& file, std::string_view text) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        Fail("cannot create", file, errno);
    }
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int error = errno;
            ::close(descriptor);
            Fail("cannot write", file, error);
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    if (::fsync(descriptor) != 0) {
        const int error = errno;
        ::close(descriptor);
        Fail("cannot flush", file, error);
    }
    if (::close(descriptor) != 0) {
        Fail("cannot close", file, errno);
    }
}

void FileOperations::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        Fail("cannot rename " + from.string() + " to", to, errno);
    }
    SyncFolder(to.parent_path());
}

}  // namespace Storage
