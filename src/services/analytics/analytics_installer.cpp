/*
 * Binds the loggers and the analytics feature. IEventLogger is bound twice, and an identifier
 * tells the two bindings apart.
 */
#include "services/analytics/analytics_installer.hpp"

#include "frame/base_feature.hpp"
#include "platform/di/container.hpp"
#include "platform/engine/engine.hpp"
#include "platform/sdk/attribution_sdk.hpp"
#include "services/analytics/analytics_feature.hpp"
#include "services/analytics/appsflyer_event_logger.hpp"
#include "services/analytics/compose_event_logger.hpp"
#include "services/remote_config/i_remote_config_loader.hpp"

namespace Analytics {

void AnalyticsInstaller::InstallBindings(di::Container& container) {
    container.Bind<IEventLogger>().To<ComposeEventLogger>().NonLazy();
    // Without the identifier, a plain request for IEventLogger would match both this logger and
    // the composite that wraps it.
    container.Bind<IEventLogger>().WithId("supported").To<AppsflyerEventLogger>();
    container.Bind<Core::BaseFeature>().To<AnalyticsFeature>().NonLazy();
}

}  // namespace Analytics
