#pragma once

#include <memory>
#include <vector>

#include "frame/group_update_observer.hpp"
#include "frame/live_entity.hpp"
#include "gen/player/i_service_workers_listener.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"

class Contexts;
class CommandEntity;
class PlayerEntity;
class UnitEntity;

namespace UI {

class UIChooseUnit;
class UIPlacementWorkerItem;

// The strip of the local player's service workers with a free slot to add one; a slot's tap
// opens the character chooser to put a character there or take one away. It follows each local
// player it sees (a load makes a new one).
class UIServiceWorkersView : public engine::Component, public IServiceWorkersListener {
public:
    using ConstructDeps = di::Deps<Contexts>;
    void Construct(Contexts& contexts);

    void OnPlayer(PlayerEntity* player);
    void OnServiceWorkers(PlayerEntity* entity, const ecs::OrderedSet<UnitEntity*>& units,
                          int32_t capacity) override;
    void OpenChooseWorker(int index);

    void Fields(engine::FieldVisitor& visit) override;

    engine::WeakRef<UIChooseUnit> _chooseUnit;
    std::vector<engine::WeakRef<UIPlacementWorkerItem>> _workerItems;
    engine::WeakRef<UIPlacementWorkerItem> _workerAdd;

protected:
    void OnDestroy() override;

private:
    CommandEntity* NewCommand() const;
    void StopListening();

    Contexts* _contexts = nullptr;
    // Known by its creation index as well: a load's player may come in the old one's entity.
    Common::LiveEntity<PlayerEntity> _player;
    std::unique_ptr<Common::GroupUpdateObserver<PlayerEntity>> _observer;
};

}  // namespace UI
