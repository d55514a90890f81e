#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "frame/scriptable_reactive_system.hpp"
#include "frame/system_registry.hpp"
#include "gen/placement.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/group.hpp"

class Contexts;

namespace Core::Systems::Player {

// Sizes the local player's pool of service workers, a configuration asset: one service worker,
// plus one for every `_placementsPerWorker` servable placements, recounted whenever a
// placement becomes servable. The current service workers stay.
class UpdateServiceWorkersCapacitySystem : public ScriptableReactiveSystem<PlacementEntity> {
public:
    using ConstructDeps = di::Deps<Contexts>;
    void Construct(Contexts& contexts);

    void Fields(engine::FieldVisitor& visit) override;

    // The pool size for that many servable placements; a setting of 0 or less keeps it at 1.
    static std::int32_t CapacityFor(std::int32_t servable, std::int32_t placementsPerWorker);

protected:
    std::unique_ptr<ecs::ICollector> GetTrigger(ecs::Context<PlacementEntity>& context) override;
    bool Filter(PlacementEntity* entity) override;
    void Execute(std::vector<PlacementEntity*>& entities) override;

private:
    std::int32_t _placementsPerWorker = 1;

    Contexts* _contexts = nullptr;
    ecs::Group<PlacementEntity>* _servable = nullptr;
};

}  // namespace Core::Systems::Player

TAVERN_REGISTER_SYSTEM(Core::Systems::Player::UpdateServiceWorkersCapacitySystem);
