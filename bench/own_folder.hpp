#pragma once

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace bench {

// A folder of this run's own under the temporary directory, made empty: two runs of one
// benchmark at once (two builds measured side by side) must not empty or fill each other's
// saves and asset copies. The folders go when the program ends.
inline std::filesystem::path OwnFolder(const std::string& name) {
    struct Made {
        std::vector<std::filesystem::path> folders;
        ~Made() {
            for (const std::filesystem::path& folder : folders) {
                std::error_code ignored;
                std::filesystem::remove_all(folder, ignored);
            }
        }
    };
    static Made made;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    if (std::find(made.folders.begin(), made.folders.end(), folder) == made.folders.end()) {
        made.folders.push_back(folder);
    }
    return folder;
}

}  // namespace bench
