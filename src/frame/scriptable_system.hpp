#pragma once

#include "platform/ecs/system.hpp"
#include "platform/engine/asset.hpp"

namespace Core {

// A system that is a configuration asset with designer-set fields. The installers bind a
// copy of each listed asset (ContainerHelper::BindScriptableSystems); the copy is what runs.
// Subclasses add the phases they support and keep their fields copyable.
class ScriptableSystem : public engine::Asset, public virtual ecs::ISystem {
public:
    ScriptableSystem() = default;
    // A copy is a new object (with its own instance id) carrying the designer fields of the
    // subclasses, which their implicit copy constructors take over.
    ScriptableSystem(const ScriptableSystem& asset) : ecs::ISystem(asset), engine::Asset() {}
    ScriptableSystem& operator=(const ScriptableSystem&) = delete;
};

}  // namespace Core
