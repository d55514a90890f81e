#pragma once

#include <string>

#include "model/unit/mood_type.hpp"
#include "tavern/tasks/base/unit_entity_action.hpp"

namespace Core::Tasks {

// The guest gets up from its seat; it returns to the default graph once it has no placement.
class GuestLeavePlacement : public UnitEntityAction {
protected:
    void OnExecute() override;
};

// Shows a mood over the guest.
class SetMood : public UnitEntityAction {
public:
    Components::Unit::MoodType Mood = Components::Unit::MoodType::Wait;

    void ReadParameters(graph::Parameters& params) override;
    // "Set Pleased mood", as the graph editor lists it.
    std::string Summary() const;

protected:
    void OnExecute() override;
};

// Spends energy; it may go below 0, and the next placement search then ends the guest's visits.
class DecreaseEnergy : public UnitEntityAction {
public:
    float Value = 0.0F;

    void ReadParameters(graph::Parameters& params) override;

protected:
    void OnExecute() override;
};

}  // namespace Core::Tasks
