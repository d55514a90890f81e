#pragma once

#include "model/assets/i_scriptable_entity.hpp"

namespace Common::Components {

// The record through which an entity names its definition (the four Asset components).
class IAssetComponent {
public:
    virtual ~IAssetComponent() = default;
    virtual const Common::Interfaces::IScriptableEntity* AssetEntity() const = 0;
};

}  // namespace Common::Components
