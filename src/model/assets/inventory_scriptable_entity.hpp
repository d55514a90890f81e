#pragma once

#include "model/assets/i_scriptable_entity.hpp"

class InventoryEntity;

// The definition of an inventory item: stamps the components it enables on a new entity. The
// definition assets give it its settings and components; until then it stamps nothing.
class InventoryScriptableEntity : public Common::Interfaces::IScriptableEntity {
public:
    void Setup(InventoryEntity& entity) const;
    void Setup(ecs::Entity& entity) const override;
};
