#include "tavern/systems/game/init_default_items_system.hpp"

#include "gen/contexts.hpp"
#include "gen/placement.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "platform/engine/field_visitor.hpp"
#include "tavern/placement_point.hpp"
#include "tavern/systems/placement/placement_on_point.hpp"

namespace Core::Systems::Game {

void InitDefaultItemsSystem::PlacementItem::Fields(engine::FieldVisitor& visit) {
    visit("Disabled", Disabled);
    visit("Entity", Entity);
    visit("Point", Point);
}

void InitDefaultItemsSystem::Construct(Contexts& contexts) {
    _contexts = &contexts;
}

void InitDefaultItemsSystem::Initialize() {
    for (const PlacementItem& item : _placements) {
        if (item.Disabled || item.Entity == nullptr || item.Point == nullptr) {
            continue;
        }
        Placement::PlacementOnPoint::Create(_contexts->placement(), *item.Point, *item.Entity,
                                            true);
    }
}

void InitDefaultItemsSystem::Fields(engine::FieldVisitor& visit) {
    visit("_placements", _placements);
}

}  // namespace Core::Systems::Game
