#pragma once

#include "model/assets/i_scriptable_entity.hpp"

class PlacementEntity;

// The definition of a placement: stamps the components it enables on a new entity. The
// definition assets give it its settings and components; until then it stamps nothing.
class PlacementScriptableEntity : public Common::Interfaces::IScriptableEntity {
public:
    void Setup(PlacementEntity& entity) const;
    void Setup(ecs::Entity& entity) const override;
};
