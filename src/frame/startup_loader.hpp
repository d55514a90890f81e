#pragma once

#include <string>

#include "platform/engine/component.hpp"

namespace Core {

// The boot scene's loader: once its first frame has ended it loads the scene `_loadingScene`
// in place of the boot scene.
//
// The engine loads scenes at once, so the load is complete (progress 1) as soon as it starts;
// the progress bar joins when the user interface gives an image with a fill amount.
class StartupLoader : public engine::Component {
public:
    void Fields(engine::FieldVisitor& visit) override;

    // Progress of the running load (0 to 1); 0 before it started.
    float progress() const { return _loadOp.progress; }
    bool isLoading() const { return _loadOp.started; }

    std::string _loadingScene;

protected:
    void Start() override;

private:
    struct LoadOperation {
        bool started = false;
        float progress = 0;
    };

    LoadOperation _loadOp;
};

}  // namespace Core
