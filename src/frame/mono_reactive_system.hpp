#pragma once

#include "frame/hosted_reactive_system.hpp"
#include "frame/mono_system.hpp"

namespace Core {

// A scene-hosted reactive system; it stops collecting when deactivated, at the latest when
// its object is destroyed.
template <class TEntity>
class MonoReactiveSystem : public HostedReactiveSystem<TEntity, MonoSystem> {
protected:
    void OnDestroy() override { this->Deactivate(); }
};

}  // namespace Core
