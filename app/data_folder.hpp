#pragma once

#include <filesystem>

namespace tavern::app {

// What the game keeps in the data folder besides the save: the analytics events it appends,
// and the remote values it reads.
inline constexpr const char* kAnalyticsFile = "analytics.jsonl";
inline constexpr const char* kRemoteConfigFile = "remote_config.json";

// Creates the data folder when it is missing; AppError when the path is something else.
void CreateDataFolder(const std::filesystem::path& folder);

// AppError when the folder cannot be written, or when the save, its backup, a temporary file
// it is written through, the analytics file or the remote values are there but are no file.
void CheckDataFolder(const std::filesystem::path& folder);

}  // namespace tavern::app
