#pragma once

#include <vector>

#include "frame/base_feature.hpp"

namespace Analytics {

// The analytics systems: the objectives' "quest" reports.
class AnalyticsFeature : public Core::BaseFeature {
public:
    AnalyticsFeature() : BaseFeature("Analytics") {}

    std::vector<Core::SystemType> SupportedSystems() const override;
};

}  // namespace Analytics
