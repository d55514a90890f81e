#include "frame/common_installer.hpp"

#include <memory>

#include "frame/base_feature.hpp"
#include "frame/common_feature.hpp"
#include "frame/firebase_fix_dependencies_signal.hpp"
#include "platform/engine/engine.hpp"
#include "platform/rx/message_broker.hpp"
#include "platform/sdk/analytics_sdk.hpp"
#include "platform/sdk/app_services_core.hpp"
#include "platform/sdk/social_sdk.hpp"

namespace Core::Installers {

namespace {

// Lives as long as the container that holds it, so an answer arriving after the container
// is gone is dropped instead of touching it.
struct ContainerAlive {
    std::shared_ptr<const void> token = std::make_shared<char>();
};

}  // namespace

void CommonInstaller::InstallBindings(di::Container& container) {
    container.Bind<BaseFeature>().To<Common::CommonFeature>().NonLazy();

    container.Resolve<sdk::SocialSdk>().Initialize();
    container.Resolve<sdk::AppServicesCore>().InitializeAsync();

    container.Bind<ContainerAlive>().AsSingle();
    std::weak_ptr<const void> alive = container.Resolve<ContainerAlive>().token;
    engine::MainThreadDispatcher& mainThread = container.Resolve<engine::Engine>().dispatcher();
    sdk::AnalyticsSdk& analytics = container.Resolve<sdk::AnalyticsSdk>();
    analytics.CheckAndFixDependenciesAsync(
        [&container, &mainThread, &analytics, alive](sdk::DependencyStatus status) {
            mainThread.Post([&container, &analytics, alive, status] {
                if (alive.expired() || status != sdk::DependencyStatus::Available) {
                    return;
                }
                container.Bind<sdk::AnalyticsApp>().FromInstance(analytics.DefaultApp()).NonLazy();
                // Published under its own type: the broker delivers by exact type only.
                container.Resolve<rx::MessageBroker>().Publish(
                    Signals::FirebaseFixDependenciesSignal{});
            });
        });
}

}  // namespace Core::Installers
