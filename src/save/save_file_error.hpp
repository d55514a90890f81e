#pragma once

#include <stdexcept>
#include <string>

namespace Storage {

// A save file that cannot be read, is no JSON, or is not shaped as a save file. Nothing has
// changed when it is raised.
class SaveFileError : public std::runtime_error {
public:
    explicit SaveFileError(const std::string& what) : std::runtime_error(what) {}
};

// A save that was refused so that the file on disk keeps a good state: a load is pending (the
// contexts hold only what the clearing left), or the last rebuild failed part way.
class SaveRefusedError : public std::runtime_error {
public:
    explicit SaveRefusedError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace Storage
