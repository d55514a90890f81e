#pragma once

#include <memory>
#include <vector>

#include "frame/scriptable_reactive_system.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/objective.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/engine.hpp"
#include "tavern/basic_rarity_type.hpp"

class InventoryScriptableEntity;

namespace engine {
class Random;
}  // namespace engine

namespace Meta::Systems {

// Chooses the reward of a new objective flagged GenericReward, a configuration asset: a
// puzzle piece of a rarity drawn against `_chancePersRarity` (thresholds by grade), from
// `_emptyPuzzles` (pieces of no particular card) with chance `_emptyChance`, else from
// `_puzzles`. It runs in the frame the objective is made (its Init frame). With no piece of
// the drawn rarity in the drawn pool the objective keeps the reward its definition gave it.
class SetupGenericRewardSystem : public Core::ScriptableReactiveSystem<ObjectiveEntity> {
public:
    using ConstructDeps = di::Deps<Contexts, engine::Engine>;
    void Construct(Contexts& contexts, engine::Engine& engine);

    void Fields(engine::FieldVisitor& visit) override;

    const std::vector<const InventoryScriptableEntity*>& Puzzles() const { return _puzzles; }
    const std::vector<const InventoryScriptableEntity*>& EmptyPuzzles() const {
        return _emptyPuzzles;
    }
    const std::vector<float>& ChancePersRarity() const { return _chancePersRarity; }
    float EmptyChance() const { return _emptyChance; }
    // The pieces of `pool` of that grade, in order.
    static std::vector<const InventoryScriptableEntity*> CandidatesOf(
        const std::vector<const InventoryScriptableEntity*>& pool, BasicRarityType rarity);

protected:
    std::unique_ptr<ecs::ICollector> GetTrigger(ecs::Context<ObjectiveEntity>& context) override;
    bool Filter(ObjectiveEntity* objective) override;
    void Execute(std::vector<ObjectiveEntity*>& objectives) override;

private:
    std::vector<const InventoryScriptableEntity*> _puzzles;
    std::vector<const InventoryScriptableEntity*> _emptyPuzzles;
    float _emptyChance = 0.0f;
    std::vector<float> _chancePersRarity;

    engine::Random* _random = nullptr;
};

}  // namespace Meta::Systems

TAVERN_REGISTER_SYSTEM(Meta::Systems::SetupGenericRewardSystem);
