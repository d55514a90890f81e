#pragma once

#include <filesystem>

namespace engine {

class Engine;

/// The running application: its persistent data folder, the target frame rate and whether it
/// has focus or is quitting. The focus and quit notices themselves reach components through
/// `Engine::SetFocus` and `Engine::Quit`.
class Application {
public:
    /// `persistentDataPath` must be given; the folder is created when missing. There is no
    /// fallback to the current directory, so saves never land somewhere unexpected.
    explicit Application(std::filesystem::path persistentDataPath);

    const std::filesystem::path& persistentDataPath() const { return persistentDataPath_; }

    /// -1 (the default) leaves the pace to the host.
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

    bool isFocused() const { return focused_; }
    bool isQuitting() const { return quitting_; }

private:
    friend class Engine;

    std::filesystem::path persistentDataPath_;
    int targetFrameRate_ = -1;
    bool focused_ = true;
    bool quitting_ = false;
};

}  // namespace engine
