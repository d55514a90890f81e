#pragma once

#include <filesystem>

namespace tavern::app {

// Makes sure `folder` can hold the player's data: creates it when missing; AppError when it
// names a file, cannot be created, or cannot be written to. Nothing already in it is touched.
void PrepareDataFolder(const std::filesystem::path& folder);

}  // namespace tavern::app
