#pragma once

#include <optional>
#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "frame/scriptable_system.hpp"
#include "frame/system_registry.hpp"
#include "gen/objective.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/group.hpp"
#include "platform/ecs/system.hpp"

#include "gen/contexts.hpp"
#include "platform/engine/engine.hpp"
#include "progression/objectives/objectives_config.hpp"
#include "save/store_scriptable_data_manager.hpp"
class ObjectiveScriptableEntity;
class ObjectiveGroup;

namespace Objectives::Systems {

// Keeps the local player's objective slots filled, a configuration asset: at most one new
// objective per frame, first from the config's opening sequence, then from the queue the
// tutorial fills, then a uniform pick among the pool's templates that pass the chance roll,
// the rank requirement, the group rule and are not the last one picked (kept in the player's
// storage under LastTaskGuidParam). Only a random pick may be complicated.
class GenerateObjectivesSystem : public Core::ScriptableSystem, public ecs::IExecuteSystem {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Basic;
    static constexpr const char* LastTaskGuidParam = "LastTaskIndex";

    struct Complication {
        float amount;
        float rewardAmount;
    };

    using ConstructDeps = di::Deps<Contexts, const Scriptables::ObjectivesConfig,
                                   const Storage::StoreScriptableDataManager, engine::Engine>;
    void Construct(Contexts& contexts, const Scriptables::ObjectivesConfig& config,
                   const Storage::StoreScriptableDataManager& registry, engine::Engine& engine);

    void Execute() override;
    void Fields(engine::FieldVisitor& visit) override;

    // A new objective of `data` for `owner`, set up in this frame (the generator's and the
    // tutorial's way): the template, its components, the complication, the owner, Init.
    static ObjectiveEntity& Create(Contexts& contexts, const ObjectiveScriptableEntity& data,
                                   PlayerEntity& owner,
                                   std::optional<Complication> complication = std::nullopt);

    const std::vector<const ObjectiveScriptableEntity*>& Pool() const { return _objectives; }

    float _complicatedChance = 0.0F;
    float _complicatedValue = 1.0F;
    float _complicatedRewardValue = 1.0F;
    std::vector<const ObjectiveScriptableEntity*> _objectives;

private:
    std::vector<const ObjectiveGroup*> BusyGroups() const;
    // The template the pool's pick must not repeat, or nullptr.
    const ObjectiveScriptableEntity* LastPicked(const PlayerEntity& player) const;
    void PickFromPool(PlayerEntity& player, float roll,
                      const std::vector<const ObjectiveGroup*>& busy);

    Contexts* _contexts = nullptr;
    const Scriptables::ObjectivesConfig* _config = nullptr;
    const Storage::StoreScriptableDataManager* _registry = nullptr;
    engine::Engine* _engine = nullptr;
    ecs::Group<ObjectiveEntity>* _inPlay = nullptr;
};

}  // namespace Objectives::Systems

TAVERN_REGISTER_SYSTEM(Objectives::Systems::GenerateObjectivesSystem);
