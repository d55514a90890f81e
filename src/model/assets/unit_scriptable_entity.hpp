#pragma once

#include "model/assets/i_scriptable_entity.hpp"

class UnitEntity;

// The definition of a unit: stamps the components it enables on a new entity. The
// definition assets give it its settings and components; until then it stamps nothing.
class UnitScriptableEntity : public Common::Interfaces::IScriptableEntity {
public:
    void Setup(UnitEntity& entity) const;
    void Setup(ecs::Entity& entity) const override;
};
