/*
 * Start defers the scene load to the end of the frame; the deferred callback records progress
 * around the load, and Update redraws it once loading has started.
 */
#include "frame/startup_loader.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/ui/graphic.hpp"

namespace Core {

void StartupLoader::Fields(engine::FieldVisitor& visit) {
    visit("_loadingScene", _loadingScene);
    visit("_fillImage", _fillImage);
}

void StartupLoader::Start() {
    engine().waits().EndOfFrame(
        [this] {
            // Set before the load, so isLoading() is already true while LoadScene runs.
            _loadOp.started = true;
            ShowProgress();
            engine().LoadScene(_loadingScene, engine::LoadSceneMode::Single);
            _loadOp.progress = 1;
            ShowProgress();
        },
        this);
}

void StartupLoader::Update() {
    if (_loadOp.started) {
        ShowProgress();
    }
}

void StartupLoader::ShowProgress() {
    if (_fillImage != nullptr) {
        _fillImage->fillAmount = _loadOp.progress;
    }
}

}  // namespace Core
