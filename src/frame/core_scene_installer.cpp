#include "frame/core_scene_installer.hpp"

#include <stdexcept>

#include "platform/di/container.hpp"
#include "platform/engine/field_visitor.hpp"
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
    project->Bind<engine::Transform>().WithId("OutPoint").FromInstance(*_outPoint);
    project->Bind<engine::Transform>().WithId("WorkerPoint").FromInstance(*_workerDefaultPoint);
}

void CoreSceneInstaller::Fields(engine::FieldVisitor& visit) {
    visit("_outPoint", _outPoint);
    visit("_workerDefaultPoint", _workerDefaultPoint);
}

}  // namespace Core::Installers
