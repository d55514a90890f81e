#pragma once

#include <filesystem>

namespace tavern::app {

// Creates the data folder when it is missing; AppError when the path is something else.
void CreateDataFolder(const std::filesystem::path& folder);

// AppError when the folder cannot be written, or when the save, its backup or a temporary file
// it is written through is there but is no file.
void CheckDataFolder(const std::filesystem::path& folder);

}  // namespace tavern::app
