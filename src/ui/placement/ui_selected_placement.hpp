#pragma once

#include <string>
#include <vector>

#include "platform/ui/scene_event.hpp"
#include "ui/placement/ui_placement_view.hpp"

namespace engine {
class Animator;
}

namespace rx {
class MessageBroker;
}

namespace UI {

// The placement panel: the view of the placement the UI selection points at. It opens (its
// animator's bool `_paramName` true, `_onOpen`) when a placement is selected and closes when the
// selection goes elsewhere, goes, or its placement is destroyed; its buttons make the commands.
class UISelectedPlacement : public UIPlacementView {
public:
    UISelectedPlacement();

    using ConstructDeps =
        di::Deps<Contexts, const Core::Scriptables::CoreConfig, Core::Services::ICurrencyProvider,
                 l10n::LocalisationTable, rx::MessageBroker>;
    void Construct(Contexts& contexts, const Core::Scriptables::CoreConfig& coreConfig,
                   Core::Services::ICurrencyProvider& currencyProvider,
                   l10n::LocalisationTable& texts, rx::MessageBroker& broker);

    void Setup(PlacementEntity* entity) override;
    void Cleanup() override;
    void Close();

    void ClickUpgrade();
    void ClickTake();
    void ClickUpgradeGuests();
    void ClickUpgradeWorkers();
    void ClickUpgradeMakingItem();
    void ClickRebuilGuests();

    bool IsOpen() const { return _isOpen; }

    void Fields(engine::FieldVisitor& visit) override;

    std::string _paramName = "IsOpen";
    engine::WeakRef<engine::Animator> _animator;
    ui::SceneEvent _onOpen;
    ui::SceneEvent _onClose;
    ui::SceneEvent _onNoHardCurrency;

protected:
    void OnDestroy() override;

private:
    void OnSelection(ISelectedEntity* selected);
    void SetOpen(bool open);
    std::string Text(const char* key) const;

    rx::MessageBroker* _broker = nullptr;
    l10n::LocalisationTable* _localisation = nullptr;
    bool _isOpen = false;
    std::vector<ecs::Subscription> _subscriptions;
};

}  // namespace UI
