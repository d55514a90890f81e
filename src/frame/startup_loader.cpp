#include "frame/startup_loader.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"

namespace Core {

void StartupLoader::Fields(engine::FieldVisitor& visit) {
    visit("_loadingScene", _loadingScene);
}

void StartupLoader::Start() {
    engine().waits().EndOfFrame(
        [this] {
            _loadOp.started = true;
            engine().LoadScene(_loadingScene, engine::LoadSceneMode::Single);
            _loadOp.progress = 1;
        },
        this);
}

}  // namespace Core
