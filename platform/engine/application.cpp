#include "platform/engine/application.hpp"

#include <stdexcept>

namespace engine {

Application::Application(std::filesystem::path persistentDataPath)
    : persistentDataPath_(std::move(persistentDataPath)) {
    if (persistentDataPath_.empty()) {
        throw std::invalid_argument("the persistent data folder must be given");
    }
    std::filesystem::create_directories(persistentDataPath_);
}

}  // namespace engine
