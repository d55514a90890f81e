/*
 * Draws a puzzle piece as the reward of each new objective that asks for one. The trigger and
 * Filter select the objectives; Execute then rolls a rarity, picks one of two pools, narrows it
 * with CandidatesOf and draws one entry. All draws come from the engine's generator, which
 * Construct must set before Execute runs.
 */
#include "progression/rewards/setup_generic_reward_system.hpp"

#include "gen/contexts.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/random.hpp"
#include "progression/loot/item_rarity.hpp"
#include "progression/loot/loot_fields.hpp"
#include "progression/loot/rarity_roll.hpp"

namespace Meta::Systems {

void SetupGenericRewardSystem::Construct(Contexts& contexts, engine::Engine& engine) {
    _random = &engine.random();
    InitContext(contexts.objective());
}

void SetupGenericRewardSystem::Fields(engine::FieldVisitor& visit) {
    visit("_puzzles", _puzzles);
    visit("_emptyPuzzles", _emptyPuzzles);
    visit("_emptyChance", _emptyChance);
    visit("_chancePersRarity", _chancePersRarity);
    LootFields::RequireEntries(visit, *this, "_puzzles", _puzzles, true);
    LootFields::RequireEntries(visit, *this, "_emptyPuzzles", _emptyPuzzles, true);
}

std::vector<const InventoryScriptableEntity*> SetupGenericRewardSystem::CandidatesOf(
    const std::vector<const InventoryScriptableEntity*>& pool, BasicRarityType rarity) {
    std::vector<const InventoryScriptableEntity*> found;
    for (const InventoryScriptableEntity* piece : pool) {
        // Order and duplicates are kept, so a piece listed twice in the pool has two places in the
        // draw.
        if (HasGrade(piece, rarity)) {
            found.push_back(piece);
        }
    }
    return found;
}

std::unique_ptr<ecs::ICollector> SetupGenericRewardSystem::GetTrigger(
    ecs::Context<ObjectiveEntity>& context) {
    return context.CreateCollector(ObjectiveMatcher::AllOf(
        {ObjectiveMatcher::Init(), ObjectiveMatcher::Player(), ObjectiveMatcher::GenericReward()}));
}

bool SetupGenericRewardSystem::Filter(ObjectiveEntity* objective) {
    // Repeats the trigger's conditions, since an objective can change between being collected and
    // being handled.
    return objective->isEnabled() && objective->isInit() && objective->hasPlayer() &&
           objective->isGenericReward();
}

void SetupGenericRewardSystem::Execute(std::vector<ObjectiveEntity*>& objectives) {
    for (ObjectiveEntity* objective : objectives) {
        const BasicRarityType rarity = RollRarity(_chancePersRarity, _random->Value());
        // A second draw, separate from the rarity roll: with _emptyChance 0.25, a value of 0.1
        // picks _emptyPuzzles and 0.6 picks _puzzles.
        const auto& pool = _random->Value() < _emptyChance ? _emptyPuzzles : _puzzles;
        const auto candidates = CandidatesOf(pool, rarity);
        // Neither the other pool nor another rarity is tried.
        if (candidates.empty()) {
            continue;
        }
        const int index = _random->Range(0, static_cast<int>(candidates.size()));
        // Replaces any reward already set, always with a count of 1.
        objective->ReplaceReward(candidates[static_cast<std::size_t>(index)], 1);
    }
}

}  // namespace Meta::Systems
