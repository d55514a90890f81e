#pragma once

#include <string>

#include "platform/engine/component.hpp"

namespace ui {
class Image;
}

namespace Core {

// The boot scene's loader: once its first frame has ended it loads the scene `_loadingScene`
// in place of the boot scene, and while the load runs `_fillImage` (when set) is filled as far
// as the load has come.
//
// The engine loads scenes at once, so the load is complete (progress 1) as soon as it starts;
// the image shows 0 when it starts and 1 when the scene is in, before the boot scene goes.
class StartupLoader : public engine::Component {
public:
    void Fields(engine::FieldVisitor& visit) override;

    // Progress of the running load (0 to 1); 0 before it started.
    float progress() const { return _loadOp.progress; }
    bool isLoading() const { return _loadOp.started; }

    std::string _loadingScene;
    ui::Image* _fillImage = nullptr;

protected:
    void Start() override;
    void Update() override;

private:
    void ShowProgress();

    struct LoadOperation {
        bool started = false;
        float progress = 0;
    };

    LoadOperation _loadOp;
};

}  // namespace Core
