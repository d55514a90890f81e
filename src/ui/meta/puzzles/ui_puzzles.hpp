#pragma once

#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "platform/di/container.hpp"
#include "platform/di/deps.hpp"
#include "ui/elements/ui_element_mono_system.hpp"

namespace Core::Scriptables {
class CoreConfig;
}
namespace l10n {
class LocalisationTable;
}
namespace rx {
class MessageBroker;
}

namespace UI {

// The puzzle screen: one tile per stack of pieces that names a card; a tapped tile merges its
// pieces into the card once there are enough, else the notice says how many a card needs.
class UIPuzzles : public UIElementMonoSystem<InventoryEntity> {
public:
    using ConstructDeps = di::Deps<Contexts, di::Container, const Core::Scriptables::CoreConfig,
                                   rx::MessageBroker, l10n::LocalisationTable>;
    void Construct(Contexts& contexts, di::Container& container,
                   const Core::Scriptables::CoreConfig& coreConfig, rx::MessageBroker& broker,
                   const l10n::LocalisationTable& texts);

    UIPuzzles();

    ecs::Group<InventoryEntity>& Group() override;
    void ChooseItem(UIEntityLinkedElement<InventoryEntity>& element);

protected:
    bool Filter(InventoryEntity* entity) override;

private:
    const Core::Scriptables::CoreConfig* _coreConfig = nullptr;
    rx::MessageBroker* _broker = nullptr;
    const l10n::LocalisationTable* _texts = nullptr;
};

TAVERN_REGISTER_SYSTEM(UIPuzzles);

}  // namespace UI
