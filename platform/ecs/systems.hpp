#pragma once

#include <memory>
#include <vector>

#include "platform/ecs/system.hpp"

namespace ecs {

// Ordered lists of initialise, execute, cleanup and teardown systems; a system list is itself
// a system of all four phases, so lists nest. Adding never checks for duplicates.
class Systems : public IInitializeSystem,
                public IExecuteSystem,
                public ICleanupSystem,
                public ITearDownSystem {
public:
    // The caller keeps the system alive.
    Systems& Add(ISystem& system);
    // The list keeps the system alive.
    Systems& Add(std::shared_ptr<ISystem> system);

    void Initialize() override;
    void Execute() override;
    void Cleanup() override;
    void TearDown() override;

protected:
    const std::vector<IInitializeSystem*>& initializeSystems() const { return initialize_; }
    const std::vector<IExecuteSystem*>& executeSystems() const { return execute_; }
    const std::vector<ICleanupSystem*>& cleanupSystems() const { return cleanup_; }
    const std::vector<ITearDownSystem*>& tearDownSystems() const { return tearDown_; }

private:
    std::vector<IInitializeSystem*> initialize_;
    std::vector<IExecuteSystem*> execute_;
    // Beside execute_: each system's pendingFlag(), so an idle one costs no call.
    std::vector<const bool*> executePending_;
    std::vector<ICleanupSystem*> cleanup_;
    std::vector<ITearDownSystem*> tearDown_;
    std::vector<std::shared_ptr<ISystem>> owned_;
};

}  // namespace ecs
