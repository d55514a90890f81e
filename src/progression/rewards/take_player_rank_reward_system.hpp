#pragma once

#include <memory>
#include <vector>

#include "frame/scriptable_reactive_system.hpp"
#include "frame/system_registry.hpp"
#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/engine.hpp"

class LootItem;

namespace engine {
class Random;
}  // namespace engine

namespace Meta::Systems {

// Pays a claimed rank reward, a configuration asset: `_rewardsPath[r - 1]` is the reward of
// rank r, `_rewardItem` that of every rank beyond the path. Each claim is checked again right
// before it is paid (the rank still claimable), so two claims of one rank in a frame pay once.
// The reward is taken with a fresh generator, making the loot event the reveal shows.
class TakePlayerRankRewardSystem : public Core::ScriptableReactiveSystem<CommandEntity> {
public:
    using ConstructDeps = di::Deps<Contexts, engine::Engine>;
    void Construct(Contexts& contexts, engine::Engine& engine);

    void Fields(engine::FieldVisitor& visit) override;

    // The reward of a rank.
    const LootItem* RewardOf(std::int32_t rank) const;
    const LootItem* RewardItem() const { return _rewardItem; }

protected:
    std::unique_ptr<ecs::ICollector> GetTrigger(ecs::Context<CommandEntity>& context) override;
    bool Filter(CommandEntity* command) override;
    void Execute(std::vector<CommandEntity*>& commands) override;

private:
    std::vector<const LootItem*> _rewardsPath;
    const LootItem* _rewardItem = nullptr;

    Contexts* _contexts = nullptr;
    engine::Engine* _engine = nullptr;
};

}  // namespace Meta::Systems

TAVERN_REGISTER_SYSTEM(Meta::Systems::TakePlayerRankRewardSystem);
