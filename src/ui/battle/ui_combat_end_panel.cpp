/*
 * Opens the battle's result panel a set delay after CombatEnd appears on the Game entity and
 * closes it when CombatEnd goes. Execute either lets ShowEnd fill the rewards and schedule Open,
 * or cancels, hides and clears. _pendingOpen links the two paths: it is zero when nothing is
 * waiting, and at most one opening is pending.
 */
#include "ui/battle/ui_combat_end_panel.hpp"

#include "combat/level_config.hpp"
#include "combat/levels/i_levels_provider.hpp"
#include "combat/levels/run_position.hpp"
#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/player.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "progression/loot/currency_loot.hpp"
#include "ui/elements/ui_list_builder.hpp"
#include "ui/widgets/local_command.hpp"
#include "ui/widgets/set_shown.hpp"
#include "ui/widgets/ui_icon_item.hpp"

namespace UI {

UICombatEndPanel::UICombatEndPanel() {
    AddMessageHandler("ClickContinue", [this] { ClickContinue(); });
}

void UICombatEndPanel::Construct(Contexts& contexts, const ILevelsProvider& levelsProvider,
                                 engine::Engine& engine) {
    _contexts = &contexts;
    _levelsProvider = &levelsProvider;
    _engine = &engine;
    // Comes last, so the pointers that Execute relies on are set before the system starts to watch
    // the context.
    InitContext(contexts.game());
}

std::unique_ptr<ecs::ICollector> UICombatEndPanel::GetTrigger(ecs::Context<GameEntity>& context) {
    return context.CreateCollector(GameMatcher::CombatEnd(), ecs::GroupEvent::AddedOrRemoved);
}

bool UICombatEndPanel::Filter(GameEntity* /*entity*/) {
    // Everything passes, since an entity that has lost CombatEnd is what closes the panel; a test
    // for it here would drop that case.
    return true;
}

void UICombatEndPanel::Execute(std::vector<GameEntity*>& entities) {
    // Only the battle's Game entity carries CombatEnd: a batch holds that one entity.
    const GameEntity* game = entities.back();
    // Goes by the entity's present state, not by the event: if CombatEnd came and went within one
    // batch, the panel closes. A disabled entity counts as closed too.
    if (game->isEnabled() && game->isCombatEnd()) {
        ShowEnd();
        return;
    }
    // Cancelled first, or an opening still waiting would bring the panel back after it was hidden.
    CancelOpen();
    SetShown(_root, false);
    _loot.clear();
    if (UIListBuilder* rewards = _rewards.get()) {
        rewards->ClearList();
    }
}

void UICombatEndPanel::ShowEnd() {
    const PlayerEntity* player = _contexts->player().localEntity();
    // Settled now and handed to Open by value, so a change during the delay does not alter the
    // result. Having no local player counts as a loss.
    const bool won = player != nullptr && player->isWinner();
    _loot.clear();
    if (player != nullptr && player->hasZonePoint()) {
        const auto& point = *player->zonePoint();
        const auto position =
            RunPosition::Find(*_levelsProvider, point.ZoneIndex, point.LineIndex, point.LevelIndex);
        const LevelConfig* level = position ? position->Level() : nullptr;
        for (const LootItem* loot :
             level != nullptr ? level->Loot() : std::vector<const LootItem*>{}) {
            // Only currency loot is listed; other kinds are passed over. The list is filled after
            // a defeat as well, but its object is then inactive.
            if (const auto* currency = dynamic_cast<const CurrencyLoot*>(loot)) {
                _loot.push_back(currency->Item(*_contexts));
            }
        }
    }
    if (UIListBuilder* rewards = _rewards.get()) {
        rewards->gameObject().SetActive(won);
        rewards->UpdateList<UIIconItem, PriceInfo>(
            _loot, [](int, UIIconItem& item, const PriceInfo& price) {
                item.Setup(price.Currency != nullptr ? price.Currency->Icon() : nullptr,
                           price.Amount.ToShortString(), static_cast<const ui::Sprite*>(nullptr));
            });
    }
    // The old call is cancelled before its id is overwritten; after that it could no longer be
    // reached.
    CancelOpen();
    _pendingOpen = _engine->delayedCalls().After(
        _delay,
        [this, won] {
            // The call has fired, so its id is forgotten before anything else and CancelOpen will
            // not use it again.
            _pendingOpen = 0;
            Open(won);
        },
        this);
}

void UICombatEndPanel::Open(bool won) {
    SetShown(_root, true);
    if (engine::Animator* animator = _animator.get()) {
        animator->Play("Open", 0, 0);
    }
    SetShown(_victoryView, won);
    SetShown(_gameOverView, !won);
}

void UICombatEndPanel::CancelOpen() {
    if (_pendingOpen != 0 && _engine != nullptr) {
        _engine->delayedCalls().Cancel(_pendingOpen);
    }
    _pendingOpen = 0;
}

void UICombatEndPanel::OnDestroy() {
    // The waiting call captures `this`, so it must not outlive the component.
    CancelOpen();
    MonoReactiveSystem::OnDestroy();
}

void UICombatEndPanel::ClickContinue() {
    if (_contexts != nullptr) {
        CreateLocalCommand(*_contexts, [](CommandEntity& command) { command.isLeaveCombat(true); });
    }
}

void UICombatEndPanel::Fields(engine::FieldVisitor& visit) {
    visit("_delay", _delay);
    visit("_animator", _animator);
    visit("_root", _root);
    visit("_rewards", _rewards);
    visit("_victoryView", _victoryView);
    visit("_gameOverView", _gameOverView);
}

}  // namespace UI
