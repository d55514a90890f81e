#pragma once

#include <cstdint>
#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/command.hpp"
#include "gen/objective.hpp"
#include "gen/player.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/group.hpp"
#include "platform/ecs/reactive_system.hpp"
#include "progression/objectives/objective_progress.hpp"

#include "gen/contexts.hpp"

namespace Objectives::Systems {

// The counting tasks advanced by what one player did: each event counts for the open
// objectives of that kind owned by its player, a snapshot taken once per batch.
template <class TEntity>
class PlayerCountTaskSystem : public ecs::ReactiveSystem<TEntity> {
public:
    using ecs::ReactiveSystem<TEntity>::Execute;

protected:
    PlayerCountTaskSystem(ecs::Context<TEntity>& context, const ecs::Matcher& trigger,
                          ecs::Group<ObjectiveEntity>& open)
        : ecs::ReactiveSystem<TEntity>(context.CreateCollector(trigger)),
          _trigger(trigger),
          _open(open) {}

    bool Filter(TEntity* entity) override {
        return entity->isEnabled() && _trigger.Matches(*entity) && Counts(*entity);
    }
    void Execute(std::vector<TEntity*>& entities) override {
        _snapshot.assign(_open.begin(), _open.end());
        for (TEntity* entity : entities) {
            const PlayerEntity* player = PlayerOf(*entity);
            const std::int32_t count = CountOf(*entity);
            for (ObjectiveEntity* objective : _snapshot) {
                if (objective->player()->Entity == player) {
                    ObjectiveProgress::AddCount(*objective, count);
                }
            }
        }
        _snapshot.clear();
    }

    virtual bool Counts(const TEntity&) const { return true; }
    virtual const PlayerEntity* PlayerOf(const TEntity& entity) const = 0;
    virtual std::int32_t CountOf(const TEntity&) const { return 1; }

    // The open objectives that carry `kind` (a counting task's flag).
    static ecs::Group<ObjectiveEntity>& OpenOf(Contexts& contexts, const ecs::Matcher& kind);

private:
    ecs::Matcher _trigger;
    ecs::Group<ObjectiveEntity>& _open;
    std::vector<ObjectiveEntity*> _snapshot;
};

// "Fuse items": each successful destruct command counts the copies it really fused.
class FuseItemsSystem : public PlayerCountTaskSystem<CommandEntity> {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Postprocessing;

    using Inject = di::Deps<Contexts>;
    explicit FuseItemsSystem(Contexts& contexts);

protected:
    const PlayerEntity* PlayerOf(const CommandEntity& command) const override;
    std::int32_t CountOf(const CommandEntity& command) const override;
};

// "Serve guests": each successful order served counts one.
class ServeGuestsSystem : public PlayerCountTaskSystem<CommandEntity> {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Postprocessing;

    using Inject = di::Deps<Contexts>;
    explicit ServeGuestsSystem(Contexts& contexts);

protected:
    const PlayerEntity* PlayerOf(const CommandEntity& command) const override;
};

// "Visit zones": each dungeon zone the player ends with success counts one.
class VisitZoneSystem : public PlayerCountTaskSystem<PlayerEntity> {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Processing;

    using Inject = di::Deps<Contexts>;
    explicit VisitZoneSystem(Contexts& contexts);

protected:
    bool Counts(const PlayerEntity& player) const override;
    const PlayerEntity* PlayerOf(const PlayerEntity& player) const override { return &player; }
};

}  // namespace Objectives::Systems

TAVERN_REGISTER_SYSTEM(Objectives::Systems::FuseItemsSystem);
TAVERN_REGISTER_SYSTEM(Objectives::Systems::ServeGuestsSystem);
TAVERN_REGISTER_SYSTEM(Objectives::Systems::VisitZoneSystem);
