#pragma once

#include <memory>
#include <vector>

#include "platform/ecs/pending_flag_block.hpp"
#include "platform/ecs/system.hpp"

namespace ecs {

// Ordered lists of initialise, execute, cleanup and teardown systems; a system list is itself
// a system of all four phases, so lists nest. Adding never checks for duplicates.
class Systems : public IInitializeSystem,
                public IExecuteSystem,
                public ICleanupSystem,
                public ITearDownSystem {
public:
    Systems() : Systems(true) {}

    // The caller keeps the system alive.
    Systems& Add(ISystem& system);
    // The list keeps the system alive.
    Systems& Add(std::shared_ptr<ISystem> system);

    void Initialize() override;
    void Execute() override;
    // Clear while every execute system of the list is idle by its own flag: an outer list then
    // passes this one over. Raised by the entries' flags; set for good by an entry without one
    // (or whose flag another list holds).
    PendingFlag* pendingFlag() override { return ownFlag_ ? &pending_ : nullptr; }
    void Cleanup() override;
    void TearDown() override;

protected:
    // Without a flag of its own (`ownFlag` false) the list is called every time, and its
    // entries raise nothing beyond their own flags.
    explicit Systems(bool ownFlag)
        : ownFlag_(ownFlag), pendingCells_(ownFlag ? &pending_ : nullptr) {}

    const std::vector<IInitializeSystem*>& initializeSystems() const { return initialize_; }
    const std::vector<IExecuteSystem*>& executeSystems() const { return execute_; }
    const std::vector<ICleanupSystem*>& cleanupSystems() const { return cleanup_; }
    const std::vector<ITearDownSystem*>& tearDownSystems() const { return tearDown_; }
    // The first execute system from index `from` on that may have work (its pendingFlag() is
    // set, or it has none); executeSystems().size() when there is none. Reads the flags of
    // the idle ones in between side by side.
    std::size_t NextPendingExecute(std::size_t from) const {
        for (std::size_t next = from;; ++next) {
            next = pendingCells_.NextSet(next);
            // The cell of a flag another list holds is always set: the flag itself decides.
            if (next == execute_.size() || *executePending_[next]) {
                return next;
            }
        }
    }

private:
    std::vector<IInitializeSystem*> initialize_;
    std::vector<IExecuteSystem*> execute_;
    // Raised by the entries' flags; before pendingCells_, which links them to it.
    bool ownFlag_;
    PendingFlag pending_{false};
    // Beside execute_: a cell each, set while the system may have work, so an idle one costs
    // no call; and where to read its flag, in its cell unless another list holds it.
    PendingFlagBlock pendingCells_;
    std::vector<const bool*> executePending_;
    std::vector<ICleanupSystem*> cleanup_;
    std::vector<ITearDownSystem*> tearDown_;
    std::vector<std::shared_ptr<ISystem>> owned_;
};

}  // namespace ecs
