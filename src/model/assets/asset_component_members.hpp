#pragma once

#include "model/assets/i_asset_component.hpp"

namespace Common::Components {

// Hand-written half of the four Asset records: the record's Value, the entity's definition,
// as an IScriptableEntity. TRecord is the record deriving from it.
template <class TRecord>
class AssetComponentMembers : public IAssetComponent {
public:
    const Common::Interfaces::IScriptableEntity* AssetEntity() const override {
        return static_cast<const TRecord&>(*this).Value;
    }
};

}  // namespace Common::Components
