/*
 * Creates at most one objective per Execute call while the number in play is below the local
 * player's capacity. Execute tries the opening sequence, the custom queue and the pool in that
 * order, and the first source that applies ends the call even if it creates nothing. Create builds
 * the entity for all three, while BusyGroups and LastPicked supply the exclusions. The player's
 * counter, queue and stored last pick carry the state between frames. Construct must come before
 * Execute, because the pointers it sets start out null.
 */
#include "progression/objectives/generate_objectives_system.hpp"

#include <algorithm>
#include <string>

#include "gen/contexts.hpp"
#include "gen/player.hpp"
#include "model/assets/objective_scriptable_entity.hpp"
#include "model/player/storage_errors.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"
#include "progression/objective_group.hpp"
#include "progression/objectives/objectives_config.hpp"
#include "save/store_scriptable_data_manager.hpp"

namespace Objectives::Systems {

namespace {

// A template without a group is never busy, so several such objectives can be in play together.
bool IsBusy(const ObjectiveScriptableEntity& data, const std::vector<const ObjectiveGroup*>& busy) {
    return data.Group() != nullptr &&
           std::find(busy.begin(), busy.end(), data.Group()) != busy.end();
}

}  // namespace

void GenerateObjectivesSystem::Construct(Contexts& contexts,
                                         const Scriptables::ObjectivesConfig& config,
                                         const Storage::StoreScriptableDataManager& registry,
                                         engine::Engine& engine) {
    _contexts = &contexts;
    _config = &config;
    _registry = &registry;
    _engine = &engine;
    // Create adds both of these components, so each objective it makes takes up a slot in the
    // capacity check.
    _inPlay = &contexts.objective().GetGroup(
        ObjectiveMatcher::AllOf({ObjectiveMatcher::Asset(), ObjectiveMatcher::Player()}));
}

void GenerateObjectivesSystem::Fields(engine::FieldVisitor& visit) {
    visit("_complicatedChance", _complicatedChance);
    visit("_complicatedValue", _complicatedValue);
    visit("_complicatedRewardValue", _complicatedRewardValue);
    visit("_objectives", _objectives);
}

ObjectiveEntity& GenerateObjectivesSystem::Create(Contexts& contexts,
                                                  const ObjectiveScriptableEntity& data,
                                                  PlayerEntity& owner,
                                                  std::optional<Complication> complication) {
    ObjectiveEntity& objective = *contexts.objective().CreateEntity();
    objective.AddAsset(&data);
    data.Setup(objective);
    if (complication) {
        // Runs after Setup and replaces, so the complication passed in wins over one that Setup
        // may have added.
        objective.ReplaceComplicate(complication->amount, complication->rewardAmount);
    }
    objective.AddPlayer(&owner);
    // Init goes on last because the set-up systems match it together with other components and
    // must find the objective complete.
    objective.isInit(true);
    return objective;
}

std::vector<const ObjectiveGroup*> GenerateObjectivesSystem::BusyGroups() const {
    // A group may be listed more than once, which does no harm because IsBusy only searches the
    // list.
    std::vector<const ObjectiveGroup*> busy;
    for (ObjectiveEntity* objective : *_inPlay) {
        const ObjectiveScriptableEntity* data = objective->asset()->Value;
        if (data != nullptr && data->Group() != nullptr) {
            busy.push_back(data->Group());
        }
    }
    return busy;
}

void GenerateObjectivesSystem::Execute() {
    PlayerEntity* player = _contexts->player().localEntity();
    // A player without capacity (a load is rebuilding it) gets nothing.
    if (player == nullptr || player->isLoaded() || !player->hasObjectivesCapacity() ||
        static_cast<std::int64_t>(_inPlay->count()) >= player->objectivesCapacity()->Value) {
        return;
    }
    // Drawn once per call, so the whole pool is tested against the same number: a roll of 0.3
    // admits a chance of 0.5 and rejects one of 0.2.
    const float roll = _engine->random().Value();
    const std::int32_t counter =
        player->hasObjectiveCounter() ? player->objectiveCounter()->Value : 0;
    const std::vector<const ObjectiveGroup*> busy = BusyGroups();

    const auto& opening = _config->FirstObjectives();
    // The sign is tested before the cast, which would turn -1 into a huge index. With three
    // opening entries, counters 0 to 2 use the list and 3 moves on to the queue.
    if (counter >= 0 && static_cast<std::size_t>(counter) < opening.size()) {
        const ObjectiveScriptableEntity* next = opening[static_cast<std::size_t>(counter)];
        // A null entry or a busy group holds the sequence here: the later sources are not tried,
        // and the counter is not advanced by this system.
        if (next == nullptr || IsBusy(*next, busy)) {
            return;
        }
        Create(*_contexts, *next, *player);
        return;
    }
    if (player->hasCustomObjectivesQueue() && !player->customObjectivesQueue()->Items.empty()) {
        std::vector<const ObjectiveScriptableEntity*> queue =
            player->customObjectivesQueue()->Items;
        const ObjectiveScriptableEntity* next = queue.front();
        queue.erase(queue.begin());
        // The entry leaves the queue before it is used, so a null one costs a single call and does
        // not block those behind it. Queued templates skip the group, rank and chance tests.
        player->ReplaceCustomObjectivesQueue(std::move(queue));
        if (next != nullptr) {
            Create(*_contexts, *next, *player);
        }
        return;
    }
    PickFromPool(*player, roll, busy);
}

const ObjectiveScriptableEntity* GenerateObjectivesSystem::LastPicked(
    const PlayerEntity& player) const {
    std::optional<std::string> id;
    try {
        id = player.GetStorageValue(LastTaskGuidParam, std::optional<std::string>());
    } catch (const StorageCastError&) {
        // Something else stored under the key excludes nothing.
        return nullptr;
    }
    if (!id || id->empty()) {
        return nullptr;
    }
    return _registry->GetObject<ObjectiveScriptableEntity>(*id);
}

void GenerateObjectivesSystem::PickFromPool(PlayerEntity& player, float roll,
                                            const std::vector<const ObjectiveGroup*>& busy) {
    // A player without a rank counts as rank 0.
    const std::int32_t rank = player.hasRank() ? player.rank()->Value : 0;
    const ObjectiveScriptableEntity* last = LastPicked(player);
    std::vector<const ObjectiveScriptableEntity*> passing;
    for (const ObjectiveScriptableEntity* data : _objectives) {
        // The null test comes first because the others dereference the entry; it also means a null
        // `last` excludes nothing. The negated comparison rejects a chance that is not a number.
        if (data == nullptr || IsBusy(*data, busy) || !(roll <= data->TakingChance()) ||
            rank < data->RequireRank() || data == last) {
            continue;
        }
        passing.push_back(data);
    }
    // Must return before the clamp below, whose upper bound would be -1 for an empty list.
    if (passing.empty()) {
        return;
    }
    // The clamp keeps the index valid even if the upper bound itself is drawn: with three
    // templates, 3 becomes 2.
    const int index = _engine->random().Range(0, static_cast<int>(passing.size()));
    const ObjectiveScriptableEntity& picked = *passing[static_cast<std::size_t>(
        std::clamp(index, 0, static_cast<int>(passing.size()) - 1))];
    // A separate draw from the chance roll. The comparison is strict, so a chance of 0 complicates
    // nothing when the draw is 0 or more.
    const bool complicated = _engine->random().Value() < _complicatedChance;
    // Only pool picks are recorded, so opening and queued objectives do not change which template
    // is excluded next.
    player.SetStorageValue(LastTaskGuidParam, std::string(_registry->GetGuid(&picked)));
    Create(*_contexts, picked, player,
           complicated ? std::optional<Complication>(
                             Complication{_complicatedValue, _complicatedRewardValue})
                       : std::nullopt);
}

}  // namespace Objectives::Systems
