#pragma once

#include <vector>

#include "presentation/unit_action_anim.hpp"

// An action animation that plays one of its actions, chosen uniformly by the engine's
// generator each time. Its own duration stands for whichever action plays.
class UnitRandomActionAnim : public UnitActionAnim {
public:
    void Play(UnitEntity* unit, engine::Animator& animator) const override;
    void Fields(engine::FieldVisitor& visit) override;

    std::vector<const UnitActionAnim*> _actions;
};
