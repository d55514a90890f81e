#pragma once

#include "model/assets/i_scriptable_entity.hpp"

class ObjectiveEntity;
class ObjectiveGroup;

// The definition of an objective: its group, and the components it stamps on a new objective.
// The definition assets give it its settings and components; until then it stamps nothing.
class ObjectiveScriptableEntity : public Common::Interfaces::IScriptableEntity {
public:
    ObjectiveScriptableEntity() = default;
    explicit ObjectiveScriptableEntity(const ObjectiveGroup* group) : _group(group) {}

    // The group whose objectives never run at the same time; nullptr for none.
    const ObjectiveGroup* Group() const { return _group; }

    void Setup(ObjectiveEntity& entity) const;
    void Setup(ecs::Entity& entity) const override;

private:
    const ObjectiveGroup* _group = nullptr;
};
