#pragma once

#include <memory>

#include "frame/group_update_observer.hpp"
#include "gen/forward.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/component.hpp"

class Contexts;

namespace Tutorial::Debug {

// A developer's scene component: after every load of the local player (while its object is
// active) it unlocks every building site at the end of that frame.
class UnlockAllPoints : public engine::Component {
public:
    using ConstructDeps = di::Deps<Contexts>;
    void Construct(Contexts& contexts);

protected:
    void OnDestroy() override;

private:
    void Unlock();

    Contexts* _contexts = nullptr;
    std::unique_ptr<Common::GroupUpdateObserver<PlayerEntity>> _observer;
};

}  // namespace Tutorial::Debug
