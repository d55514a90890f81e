/*
 * Gives the frame the type of the single system that makes up the Analytics feature, without
 * creating it.
 */
#include "services/analytics/analytics_feature.hpp"

#include "gen/contexts.hpp"
#include "services/analytics/i_event_logger.hpp"
#include "services/analytics/objectives_logging_system.hpp"

namespace Analytics {

std::vector<Core::SystemType> AnalyticsFeature::SupportedSystems() const {
    return {Core::SystemType::Of<ObjectivesLoggingSystem>()};
}

}  // namespace Analytics
