#pragma once

#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "frame/scriptable_system.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/system.hpp"

class PlacementPoint;
class PlacementScriptableEntity;

namespace Core::Systems::Game {

// The placements a new tavern starts with, a configuration asset: once when the loop starts
// (after the new game), each enabled entry builds its template on its point, in list order.
// The placement life cycle completes them from their Init flag. Two enabled entries on one
// point are refused when the asset loads.
class InitDefaultItemsSystem : public ScriptableSystem, public ecs::IInitializeSystem {
public:
    static constexpr OrderingLayerType Layer = OrderingLayerType::Postprocessing;

    // One default placement; skipped when Disabled.
    struct PlacementItem {
        bool Disabled = false;
        const PlacementScriptableEntity* Entity = nullptr;
        const PlacementPoint* Point = nullptr;

        void Fields(engine::FieldVisitor& visit);
    };

    using ConstructDeps = di::Deps<Contexts>;
    void Construct(Contexts& contexts);

    void Initialize() override;
    void Fields(engine::FieldVisitor& visit) override;

    std::vector<PlacementItem> _placements;

private:
    Contexts* _contexts = nullptr;
};

TAVERN_REGISTER_SYSTEM(InitDefaultItemsSystem);

}  // namespace Core::Systems::Game
