/*
 * Shows the local player's service workers in slots and turns picks in the character chooser into
 * commands. The group observer hands the player to OnPlayer, which registers this view as listener
 * once per player and draws the slots; later changes arrive through OnServiceWorkers. A tap leads
 * to OpenChooseWorker, whose callbacks only create commands, so the slots change when the player's
 * workers do.
 */
#include "ui/placement/ui_service_workers_view.hpp"

#include "frame/group_observer_extensions.hpp"
#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "gen/player.hpp"
#include "model/unit_sets.hpp"
#include "platform/engine/field_visitor.hpp"
#include "ui/choosers/ui_choose_unit.hpp"
#include "ui/placement/ui_placement_worker_item.hpp"
#include "ui/placement/worker_slots.hpp"

namespace UI {

void UIServiceWorkersView::Construct(Contexts& contexts) {
    _contexts = &contexts;
    _observer = Common::GroupObserverExtensions::CreateUpdateObserver(
        contexts.player(),
        PlayerMatcher::AllOf({PlayerMatcher::Local(), PlayerMatcher::ServiceWorkers()}));
    _observer->Subscribe([this](PlayerEntity* player) { OnPlayer(player); }, lifetime());
}

void UIServiceWorkersView::OnDestroy() {
    // The observer goes first, so it cannot call OnPlayer and register the listener again after
    // StopListening.
    _observer.reset();
    StopListening();
}

void UIServiceWorkersView::StopListening() {
    // Null when no player is followed, in which case there is no listener to remove.
    PlayerEntity* player = _player.Get();
    if (player != nullptr && player->hasServiceWorkersListener()) {
        player->RemoveServiceWorkersListener(this);
    }
    _player = {};
}

void UIServiceWorkersView::OnPlayer(PlayerEntity* player) {
    if (player == nullptr || !player->isEnabled() || !player->hasServiceWorkers()) {
        return;
    }
    // Once per player: a player made by a load is followed as well.
    if (!_player.Is(player)) {
        // Leaves the previous player before _player is overwritten, since StopListening finds the
        // listener's owner through it.
        StopListening();
        _player = Common::LiveEntity<PlayerEntity>(player);
        player->AddServiceWorkersListener(this);
    }
    // Draws directly from the current component, so the slots do not wait for the next listener
    // call.
    OnServiceWorkers(player, player->serviceWorkers()->Units, player->serviceWorkers()->Capacity);
}

void UIServiceWorkersView::OnServiceWorkers(PlayerEntity* /*entity*/,
                                            const ecs::OrderedSet<UnitEntity*>& units,
                                            int32_t capacity) {
    ApplyWorkerSlots(_workerItems, _workerAdd.get(), units, UnitSets::HasFreeSeat(units, capacity),
                     [this](int index) { OpenChooseWorker(index); });
}

CommandEntity* UIServiceWorkersView::NewCommand() const {
    PlayerEntity* player = _contexts != nullptr ? _contexts->player().localEntity() : nullptr;
    if (player == nullptr) {
        return nullptr;
    }
    CommandEntity* command = _contexts->command().CreateEntity();
    // The command carries its player, as the attach and detach data hold only the slot and the
    // card's asset.
    command->AddPlayer(player);
    return command;
}

// The index is the tapped slot's position, or -1 for the free slot.
void UIServiceWorkersView::OpenChooseWorker(int index) {
    UIChooseUnit* chooser = _chooseUnit.get();
    if (chooser == nullptr) {
        return;
    }
    chooser->ChooseItem(
        index,
        [this](int slot, InventoryEntity* card) {
            // Checked when the choice is made, because the card may have gone while the chooser
            // was open.
            if (card == nullptr || !card->isEnabled() || !card->hasAsset()) {
                return;
            }
            if (CommandEntity* command = NewCommand()) {
                command->AddAttachServiceWorker(slot, card->asset()->Value);
            }
        },
        [this](int slot) {
            if (CommandEntity* command = NewCommand()) {
                command->AddDetachServiceWorker(slot);
            }
        });
}

void UIServiceWorkersView::Fields(engine::FieldVisitor& visit) {
    visit("_chooseUnit", _chooseUnit);
    visit("_workerItems", _workerItems);
    visit("_workerAdd", _workerAdd);
}

}  // namespace UI
