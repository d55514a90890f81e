/*
 * Publishes the two interface roots to the UI context, then switches between them as Combat comes
 * and goes. Show reads the roots back from the context, so Initialize has to store them before its
 * first call.
 */
#include "ui/setup_ui_system.hpp"

#include "gen/ui.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"

namespace UI {

void SetupUISystem::Construct(Contexts& contexts) {
    _contexts = &contexts;
    InitContext(contexts.game());
}

void SetupUISystem::Initialize() {
    UIContext& ui = _contexts->uI();
    ui.ReplaceStrategyUI(_strategyUI);
    ui.ReplaceBattleUI(_battleUI);
    Show(false);
}

std::unique_ptr<ecs::ICollector> SetupUISystem::GetTrigger(ecs::Context<GameEntity>& context) {
    // Removal has to trigger as well, or the tavern's root would not return after a battle.
    return context.CreateCollector(GameMatcher::Combat(), ecs::GroupEvent::AddedOrRemoved);
}

bool SetupUISystem::Filter(GameEntity* /*entity*/) {
    // An entity that has just lost Combat must pass too, so presence isn't tested here.
    return true;
}

void SetupUISystem::Execute(std::vector<GameEntity*>& entities) {
    // Only the local Game entity carries Combat, so a batch holds that one entity.
    Show(entities.back()->hasCombat());
}

void SetupUISystem::Show(bool battle) {
    UIContext& ui = _contexts->uI();
    if (ui.hasStrategyUI()) {
        // A root that is gone is skipped, and the other is still switched.
        if (engine::GameObject* strategy = ui.strategyUI()->Target.get()) {
            strategy->SetActive(!battle);
        }
    }
    if (ui.hasBattleUI()) {
        if (engine::GameObject* battleRoot = ui.battleUI()->Target.get()) {
            battleRoot->SetActive(battle);
        }
    }
}

void SetupUISystem::Fields(engine::FieldVisitor& visit) {
    visit("_strategyUI", _strategyUI);
    visit("_battleUI", _battleUI);
}

}  // namespace UI
