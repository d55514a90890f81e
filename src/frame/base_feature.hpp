#pragma once

#include <string_view>
#include <vector>

#include "frame/base_feature_group.hpp"
#include "frame/feature.hpp"
#include "frame/system_type.hpp"

namespace Core {

// The systems of one subsystem, named in run order. Installers bind one per subsystem as
// BaseFeature; the loop resolves every listed class from the container and runs it in the
// layer the class states. The feature's own list is bookkeeping only.
class BaseFeature : public Feature {
public:
    explicit BaseFeature(std::string_view name) : Feature(name) {}

    // The system classes of the feature in run order; a new list at every call.
    virtual std::vector<SystemType> SupportedSystems() const = 0;
    virtual BaseFeatureGroup Group() const { return BaseFeatureGroup::Extended; }
};

}  // namespace Core
