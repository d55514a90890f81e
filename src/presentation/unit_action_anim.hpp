#pragma once

#include <limits>
#include <string>
#include <vector>

#include "platform/engine/asset.hpp"

class UnitEntity;

namespace engine {
class Animator;
class FieldVisitor;
}  // namespace engine

// An action animation played on a unit by the tavern's behaviour-graph tasks: tells the model
// an action starts ("OnPlayAction"), cross-fades the animator to the action's state and sets
// its float parameters. The task waits Duration seconds unless it has its own duration.
class UnitActionAnim : public engine::Asset {
public:
    struct FloatParam {
        std::string ParamName;
        float Value = 0;
        void Fields(engine::FieldVisitor& visit);
    };

    virtual float Duration() const { return _duration; }
    virtual void Play(UnitEntity* unit, engine::Animator& animator) const;

    void Fields(engine::FieldVisitor& visit) override;

    std::string _stateName;
    float _normalizedTransitionDuration = 1;
    int _layer = -1;
    // Minus infinity: the state starts from its beginning.
    float _normalizedTimeOffset = -std::numeric_limits<float>::infinity();
    float _normalizedTransitionTime = 0;
    float _duration = 0;
    std::vector<FloatParam> _floatParams;
};
