/*
 * Sends particles from a start point to the counter of the currency that an objective reward paid.
 * Filter lets through successful takes whose objective has a currency reward, and Execute finds
 * the counter whose wallet holds that currency and spawns the template with the same index.
 */
#include "ui/effects/take_objective_reward_system.hpp"

#include "gen/contexts.hpp"
#include "gen/objective.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "ui/effects/particle_copies.hpp"

namespace UI::Behaviors::Effects {

namespace {

const ecs::Matcher& TakenReward() {
    static const ecs::Matcher matcher =
        CommandMatcher::AllOf({CommandMatcher::TakeObjectiveReward(), CommandMatcher::Success()});
    return matcher;
}

}  // namespace

void TakeObjectiveRewardSystem::Construct(Contexts& contexts) {
    InitContext(contexts.command());
}

std::unique_ptr<ecs::ICollector> TakeObjectiveRewardSystem::GetTrigger(
    ecs::Context<CommandEntity>& context) {
    return context.CreateCollector(TakenReward());
}

bool TakeObjectiveRewardSystem::Filter(CommandEntity* entity) {
    const ObjectiveEntity* objective =
        entity->hasTakeObjectiveReward() ? entity->takeObjectiveReward()->Entity : nullptr;
    // Execute follows the command to its objective and on to the currency reward without checking,
    // so these conditions have to hold before a command gets there.
    return entity->isEnabled() && TakenReward().Matches(*entity) && objective != nullptr &&
           objective->hasCurrencyReward();
}

void TakeObjectiveRewardSystem::Execute(std::vector<CommandEntity*>& entities) {
    engine::Transform* root = _rootRect.get();
    engine::Transform* start = _startPoint.get();
    // Without a parent or a start point the whole batch is dropped; its effects are not made up
    // for later.
    if (root == nullptr || start == nullptr) {
        return;
    }
    for (CommandEntity* command : entities) {
        const InventoryScriptableEntity* currency =
            command->takeObjectiveReward()->Entity->currencyReward()->Item;
        // The index ties a counter to its template. For a reward in the currency of counter 1,
        // counter 0 is skipped, _particles[1] is spawned and counter 2 is not looked at.
        for (std::size_t k = 0; k < _currenciesView.size(); ++k) {
            UIEntityLinkedElement<InventoryEntity>* counter = _currenciesView[k].get();
            const InventoryEntity* wallet = counter != nullptr ? counter->TargetEntity() : nullptr;
            // A counter may be gone or not linked to a wallet yet, so it is passed over until its
            // wallet is enabled and has an asset. The asset must be the very object the reward
            // names, not one that looks alike.
            if (wallet == nullptr || !wallet->isEnabled() || !wallet->hasAsset() ||
                wallet->asset()->Value != currency) {
                continue;
            }
            // The template list may be shorter than the counter list or have empty slots; the
            // matching counter then shows no particles.
            if (k < _particles.size() && _particles[k] != nullptr) {
                UI::Effects::SpawnParticles(*_particles[k], *root, start->position(),
                                            counter->transform().position());
            }
            // The search ends at the first matching counter, even if it had no template, so a
            // reward gives at most one copy.
            break;
        }
    }
}

void TakeObjectiveRewardSystem::Fields(engine::FieldVisitor& visit) {
    visit("_particles", _particles);
    visit("_currenciesView", _currenciesView);
    visit("_startPoint", _startPoint);
    visit("_rootRect", _rootRect);
}

}  // namespace UI::Behaviors::Effects
