#include "frame/core_scene_installer.hpp"

#include <stdexcept>

#include "platform/di/container.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"

namespace Core::Installers {

void CoreSceneInstaller::InstallBindings(di::Container& container) {
    if (_outPoint == nullptr || _workerDefaultPoint == nullptr) {
        throw std::invalid_argument(
            "CoreSceneInstaller: _outPoint and _workerDefaultPoint must be set");
    }
    di::Container* project = &container;
    while (project->Parent() != nullptr) {
        project = project->Parent();
    }
    // A second installer (two on one object, or another object) would bind the points again,
    // and every task resolving one would then fail on the two bindings, frame after frame.
    const di::TypeId point = di::TypeId::Of<engine::Transform>();
    if (project->Count(point, "OutPoint") != 0 || project->Count(point, "WorkerPoint") != 0) {
        throw std::invalid_argument("CoreSceneInstaller on " + gameObject().name() +
                                    ": \"OutPoint\" and \"WorkerPoint\" are bound already; one "
                                    "scene installer binds them");
    }
    project->Bind<engine::Transform>().WithId("OutPoint").FromInstance(*_outPoint);
    project->Bind<engine::Transform>().WithId("WorkerPoint").FromInstance(*_workerDefaultPoint);
}

void CoreSceneInstaller::Fields(engine::FieldVisitor& visit) {
    visit("_outPoint", _outPoint);
    visit("_workerDefaultPoint", _workerDefaultPoint);
}

}  // namespace Core::Installers
