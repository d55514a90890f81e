#pragma once

#include <vector>

#include "frame/base_feature.hpp"

namespace Meta {

// Progression beyond the tavern, in run order: the catalogue on the Game entity, the generic
// objective reward, rank rewards made claimable and claimed, and the two puzzle merges.
class MetaFeature : public Core::BaseFeature {
public:
    MetaFeature() : BaseFeature("Meta") {}

    std::vector<Core::SystemType> SupportedSystems() const override;
};

}  // namespace Meta
