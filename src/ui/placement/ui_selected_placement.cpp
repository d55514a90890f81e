/*
 * Opens and closes the placement panel as the UI selection changes, and turns button messages into
 * command entities. Construct subscribes to the selection and placement groups; OnSelection then
 * chooses between Setup and Cleanup, which both end in SetOpen and a scene event. Target() is the
 * shared state behind these choices, non-null while a placement is shown. The guests' rank button
 * also compares the wallet with the price and publishes a notice when the money falls short.
 */
#include "ui/placement/ui_selected_placement.hpp"

#include "frame/notify_signal.hpp"
#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "gen/ui.hpp"
#include "model/core_entity_indices.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/l10n/localisation_table.hpp"
#include "platform/rx/message_broker.hpp"
#include "ui/selection/selection_access.hpp"

namespace UI {

UISelectedPlacement::UISelectedPlacement() {
    AddMessageHandler("ClickUpgrade", [this] { ClickUpgrade(); });
    AddMessageHandler("ClickTake", [this] { ClickTake(); });
    AddMessageHandler("ClickUpgradeGuests", [this] { ClickUpgradeGuests(); });
    AddMessageHandler("ClickUpgradeWorkers", [this] { ClickUpgradeWorkers(); });
    AddMessageHandler("ClickUpgradeMakingItem", [this] { ClickUpgradeMakingItem(); });
    AddMessageHandler("ClickRebuilGuests", [this] { ClickRebuilGuests(); });
    AddMessageHandler("Close", [this] { Close(); });
}

void UISelectedPlacement::Construct(Contexts& contexts,
                                    const Core::Scriptables::CoreConfig& coreConfig,
                                    Core::Services::ICurrencyProvider& currencyProvider,
                                    l10n::LocalisationTable& texts, rx::MessageBroker& broker) {
    UIPlacementView::Construct(contexts, coreConfig, currencyProvider, texts);
    _broker = &broker;
    _localisation = &texts;
    // Construct may run again on the same object. Without dropping the old subscriptions, each
    // selection would be handled twice.
    for (ecs::Subscription& subscription : _subscriptions) {
        subscription.Unsubscribe();
    }
    _subscriptions.clear();
    auto& selection = contexts.uI().GetGroup(UIMatcher::Selection());
    _subscriptions.push_back(selection.OnEntityAdded.Subscribe(
        [this](ecs::Group<UIEntity>&, UIEntity* entity, int, ecs::IComponent*) {
            OnSelection(entity->selection()->Entity);
        }));
    _subscriptions.push_back(selection.OnEntityUpdated.Subscribe(
        [this](ecs::Group<UIEntity>&, UIEntity*, int, ecs::IComponent*, ecs::IComponent* current) {
            // Reads the component that is now in place, not the one it replaced, so the panel
            // follows the new selection.
            OnSelection(static_cast<UI::Components::SelectionComponent*>(current)->Entity);
        }));
    _subscriptions.push_back(selection.OnEntityRemoved.Subscribe(
        [this](ecs::Group<UIEntity>&, UIEntity*, int, ecs::IComponent*) {
            // The check keeps _onClose from being raised when no placement was shown.
            if (Target() != nullptr) {
                Cleanup();
            }
        }));
    // The shown placement going (a load rebuilds every placement) closes the panel.
    auto& placements = contexts.placement().GetGroup(PlacementMatcher::Asset());
    _subscriptions.push_back(placements.OnEntityRemoved.Subscribe(
        [this](ecs::Group<PlacementEntity>&, PlacementEntity* entity, int, ecs::IComponent*) {
            // The group matches on Asset, so a placement that merely loses that component counts
            // as gone too. Other placements leave the panel alone.
            if (entity == Target()) {
                Cleanup();
            }
        }));
    // Puts the animator into its closed state without raising _onClose.
    SetOpen(false);
}

void UISelectedPlacement::OnDestroy() {
    // The handlers capture this, so they must be gone before the object is.
    for (ecs::Subscription& subscription : _subscriptions) {
        subscription.Unsubscribe();
    }
    _subscriptions.clear();
    UIPlacementView::OnDestroy();
}

void UISelectedPlacement::OnSelection(ISelectedEntity* selected) {
    // The cast gives null for a selected entity of another kind, which then closes the panel
    // without opening it again.
    auto* placement = dynamic_cast<PlacementEntity*>(AsEntity(selected));
    // Selecting the shown placement again must not close and reopen the panel.
    if (placement != nullptr && placement == Target()) {
        return;
    }
    // The old placement is released first, so moving from one placement to another raises _onClose
    // and then _onOpen.
    if (Target() != nullptr) {
        Cleanup();
    }
    // The asset is required because losing it is the event that closes the panel; a placement
    // without one would never trigger that.
    if (placement != nullptr && IsStanding(selected) && placement->hasAsset()) {
        Setup(placement);
    }
}

void UISelectedPlacement::SetOpen(bool open) {
    // Set before the animator is looked up, so IsOpen() is right even when no animator is bound.
    _isOpen = open;
    if (engine::Animator* animator = _animator.get()) {
        animator->SetBool(_paramName, open);
    }
}

void UISelectedPlacement::Setup(PlacementEntity* entity) {
    UIPlacementView::Setup(entity);
    SetOpen(true);
    _onOpen.Invoke();
}

void UISelectedPlacement::Cleanup() {
    UIPlacementView::Cleanup();
    SetOpen(false);
    _onClose.Invoke();
}

// With a placement shown, Cleanup does the closing and raises _onClose. Without one the closed
// state is still applied and _onClose still raised, so a tap on close has its effect either way,
// and the event fires once.
void UISelectedPlacement::Close() {
    if (Target() != nullptr) {
        Cleanup();
        return;
    }
    SetOpen(false);
    _onClose.Invoke();
}

void UISelectedPlacement::ClickUpgrade() {
    // NewCommand returns null without a local player, and the tap is then dropped. The other click
    // methods rely on the same check.
    if (CommandEntity* command = NewCommand()) {
        command->AddUpgradePlacement(Target(), MaxState());
    }
}

void UISelectedPlacement::ClickTake() {
    if (CommandEntity* command = NewCommand()) {
        command->AddTakeRevenue(Target());
    }
}

void UISelectedPlacement::ClickUpgradeGuests() {
    if (CommandEntity* command = NewCommand()) {
        command->AddUpgradeGuestsCapacity(Target());
    }
}

void UISelectedPlacement::ClickUpgradeWorkers() {
    if (CommandEntity* command = NewCommand()) {
        command->AddUpgradeWorkersCapacity(Target());
    }
}

void UISelectedPlacement::ClickUpgradeMakingItem() {
    if (CommandEntity* command = NewCommand()) {
        command->AddUpgradeItemsMakingCapacity(Target());
    }
}

std::string UISelectedPlacement::Text(const char* key) const {
    // A missing key or table gives an empty string, so the notice still goes out, with that text
    // blank.
    return _localisation != nullptr ? _localisation->GetText(key).value_or("") : std::string();
}

void UISelectedPlacement::ClickRebuilGuests() {
    PlayerEntity* player = LocalPlayer();
    // HasTarget comes before the read of Target(), because the placement may have been destroyed
    // under the panel.
    if (!HasTarget() || player == nullptr || !Target()->hasGuestsRankPrice()) {
        return;
    }
    const auto& price = *Target()->guestsRankPrice();
    InventoryEntity* wallet = price.Currency == nullptr
                                  ? nullptr
                                  : Core::Components::ContextExtensions::GetEntityWithPrimaryItem(
                                        _contexts->inventory(), *player, *price.Currency);
    // Written as "not less", so the exact price is enough: with a price of 50, a wallet of 50
    // sends the command and one of 49 leads to the notice. A missing wallet counts as too little
    // money.
    if (wallet != nullptr && wallet->hasCurrency() && !(wallet->currency()->Value < price.Amount)) {
        if (CommandEntity* command = NewCommand()) {
            command->AddUpgradeGuestsRank(Target());
        }
        // Returns even when no command could be made, so a player who can pay never sees the
        // notice.
        return;
    }
    if (_broker == nullptr) {
        return;
    }
    Core::Signals::NotifySignal notice;
    notice.Context = Core::Signals::NotifyContext::Main;
    notice.Title = Text("label.warning");
    notice.ViewText = Text("text.more_gems");
    notice.SuccessText = Text("label.open");
    notice.CancelText = Text("label.close");
    // Confirming only raises a scene event; what opens then is bound in the scene.
    notice.SuccessCallback = [this] { _onNoHardCurrency.Invoke(); };
    // An empty cancel action: the notice shows its "Close", which only closes it.
    notice.CancelCallback = [] {};
    _broker->Publish(notice);
}

void UISelectedPlacement::Fields(engine::FieldVisitor& visit) {
    UIPlacementView::Fields(visit);
    visit("_paramName", _paramName);
    visit("_animator", _animator);
    visit("_onOpen", _onOpen);
    visit("_onClose", _onClose);
    visit("_onNoHardCurrency", _onNoHardCurrency);
}

}  // namespace UI
