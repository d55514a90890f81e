#pragma once

#include <vector>

#include "frame/base_feature.hpp"

namespace Common {

// The feature of the frame's own systems: the post-process pass.
class CommonFeature : public Core::BaseFeature {
public:
    CommonFeature() : BaseFeature("Common") {}

    std::vector<Core::SystemType> SupportedSystems() const override;
};

}  // namespace Common
