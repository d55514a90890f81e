#pragma once

#include "frame/hosted_reactive_system.hpp"
#include "frame/scriptable_system.hpp"

namespace Core {

// An asset-hosted reactive system. The copy the installer binds starts without a trigger
// (its Construct calls InitContext) and stops collecting when it is destroyed.
template <class TEntity>
class ScriptableReactiveSystem : public HostedReactiveSystem<TEntity, ScriptableSystem> {};

}  // namespace Core
