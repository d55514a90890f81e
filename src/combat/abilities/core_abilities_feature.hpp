#pragma once

#include <vector>

#include "frame/base_feature.hpp"

namespace CoreAbilities {

// The abilities' systems: the template abilities of units, the requests and their stacking
// rule, the abilities of items and of used items, and what defending puts on a unit.
class CoreAbilitiesFeature : public Core::BaseFeature {
public:
    CoreAbilitiesFeature() : BaseFeature("CoreAbilities") {}

    std::vector<Core::SystemType> SupportedSystems() const override;
};

}  // namespace CoreAbilities
