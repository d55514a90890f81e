#include "platform/engine/asset_error.hpp"

namespace engine {

namespace {

std::string Describe(const std::string& file, const std::string& field,
                     const std::string& problem) {
    std::string text = file.empty() ? std::string() : file + ": ";
    if (!field.empty()) {
        text += "field \"" + field + "\": ";
    }
    return text + problem;
}

}  // namespace

AssetError::AssetError(std::string file, std::string field, const std::string& problem)
    : std::runtime_error(Describe(file, field, problem)),
      file_(std::move(file)),
      field_(std::move(field)) {}

}  // namespace engine
