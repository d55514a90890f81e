#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "frame/mono_reactive_system.hpp"
#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/player.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/event.hpp"
#include "platform/engine/object.hpp"
#include "platform/ui/scene_event.hpp"

class Contexts;

namespace engine {
class Animator;
}

namespace ui {
class Text;
}

namespace UI::Effects {

// The new-rank animation when the local player's rank rises in play: the rank's label, the
// editor-bound `_onRank` and the animation state. A rank the player comes with (a new game, a
// load: the frame it carries Loaded) is taken as known and never animated.
class ShowNewRankEffect : public Core::MonoReactiveSystem<PlayerEntity> {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Postprocessing;

    using ConstructDeps = di::Deps<Contexts>;
    void Construct(Contexts& contexts);

    void Fields(engine::FieldVisitor& visit) override;

    engine::WeakRef<engine::Animator> _animator;
    std::string _stateName;
    ui::SceneEvent _onRank;
    engine::WeakRef<ui::Text> _rank;

protected:
    std::unique_ptr<ecs::ICollector> GetTrigger(ecs::Context<PlayerEntity>& context) override;
    bool Filter(PlayerEntity* entity) override;
    void Execute(std::vector<PlayerEntity*>& entities) override;
    void OnDestroy() override;

private:
    // The highest rank of each player that was shown or that the player came with.
    std::unordered_map<const PlayerEntity*, std::int32_t> _knownRanks;
    ecs::Subscription _loaded;
};

}  // namespace UI::Effects

TAVERN_REGISTER_SYSTEM(UI::Effects::ShowNewRankEffect);
