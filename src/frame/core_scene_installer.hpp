#pragma once

#include "platform/di/installer.hpp"
#include "platform/engine/component.hpp"

namespace engine {
class Transform;
}

namespace Core::Installers {

// Installs two points of the main scene into the project-wide container (the root of the
// container chain), where the guests' and workers' behaviour-graph tasks find them: the exit
// point as "OutPoint" and the workers' default point as "WorkerPoint".
class CoreSceneInstaller : public engine::Component, public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
    void Fields(engine::FieldVisitor& visit) override;

    engine::Transform* _outPoint = nullptr;
    engine::Transform* _workerDefaultPoint = nullptr;
};

}  // namespace Core::Installers
