#pragma once

#include <memory>
#include <vector>

#include "frame/mono_reactive_system.hpp"
#include "frame/system_registry.hpp"
#include "gen/game.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/delayed_calls.hpp"
#include "platform/engine/object.hpp"
#include "tavern/price_info.hpp"

class Contexts;
class ILevelsProvider;

namespace engine {
class Animator;
class Engine;
}  // namespace engine

namespace UI {

class UIListBuilder;

// The panel that closes a battle: `_delay` seconds after the battle ends it opens with the
// victory view and the level's currency loot, or with the game-over view and no loot; it
// hides again when the battle is torn down, and a teardown before it opened keeps it shut.
class UICombatEndPanel : public Core::MonoReactiveSystem<GameEntity> {
public:
    UICombatEndPanel();

    using ConstructDeps = di::Deps<Contexts, const ILevelsProvider, engine::Engine>;
    void Construct(Contexts& contexts, const ILevelsProvider& levelsProvider,
                   engine::Engine& engine);
    using MonoReactiveSystem::Execute;

    void ClickContinue();

    // What the won battle's level gives in currencies, as shown (for readers such as tests).
    const std::vector<PriceInfo>& Loot() const { return _loot; }

    void Fields(engine::FieldVisitor& visit) override;

    float _delay = 1;
    engine::WeakRef<engine::Animator> _animator;
    engine::WeakRef<engine::GameObject> _root;
    engine::WeakRef<UIListBuilder> _rewards;
    engine::WeakRef<engine::GameObject> _victoryView;
    engine::WeakRef<engine::GameObject> _gameOverView;

protected:
    std::unique_ptr<ecs::ICollector> GetTrigger(ecs::Context<GameEntity>& context) override;
    bool Filter(GameEntity* entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;
    void OnDestroy() override;

private:
    void ShowEnd();
    void Open(bool won);
    void CancelOpen();

    Contexts* _contexts = nullptr;
    const ILevelsProvider* _levelsProvider = nullptr;
    engine::Engine* _engine = nullptr;
    std::vector<PriceInfo> _loot;
    engine::DelayedCalls::Handle _pendingOpen = 0;
};

TAVERN_REGISTER_SYSTEM(UICombatEndPanel);

}  // namespace UI
