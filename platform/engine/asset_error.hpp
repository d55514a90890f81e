#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// A broken, missing or inconsistent asset file. The text names the file and, where there is
/// one, the field (as a path from the file's top, such as "fields.Price.Currency").
class AssetError : public std::runtime_error {
public:
    AssetError(std::string file, std::string field, const std::string& problem);

    const std::string& file() const { return file_; }
    const std::string& field() const { return field_; }

private:
    std::string file_;
    std::string field_;
};

}  // namespace engine
