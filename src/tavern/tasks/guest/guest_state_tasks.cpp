/*
 * Small one-step tasks that change a guest's placement, mood or energy and end with success in the
 * same call. Missing placement or energy is not an error: the task then changes nothing and the
 * graph moves on.
 */
#include "tavern/tasks/guest/guest_state_tasks.hpp"

#include "gen/placement.hpp"
#include "gen/unit.hpp"
#include "platform/graph/parameters.hpp"

namespace Core::Tasks {

using Components::Unit::MoodType;

namespace {

const char* MoodName(MoodType mood) {
    switch (mood) {
        case MoodType::Wait:
            return "Wait";
        case MoodType::Dissatisfied:
            return "Dissatisfied";
        case MoodType::Pleased:
            return "Pleased";
    }
    // Reached only by a value that matches no case; Summary builds a std::string from the result,
    // so it must never be null.
    return "Wait";
}

}  // namespace

void GuestLeavePlacement::OnExecute() {
    if (_unitEntity->hasPlacement()) {
        _unitEntity->placement()->Target->RemoveGuest(_unitEntity);
    }
    EndAction(true);
}

void SetMood::ReadParameters(graph::Parameters& params) {
    // Maps the names used in graph content to the enum; MoodName holds the reverse mapping, so a
    // new mood has to be added in both places.
    params.Read("Mood", Mood,
                {{"Wait", MoodType::Wait},
                 {"Dissatisfied", MoodType::Dissatisfied},
                 {"Pleased", MoodType::Pleased}});
}

std::string SetMood::Summary() const {
    return "Set " + std::string(MoodName(Mood)) + " mood";
}

void SetMood::OnExecute() {
    _unitEntity->ReplaceMood(Mood);
    EndAction(true);
}

void DecreaseEnergy::ReadParameters(graph::Parameters& params) {
    params.Read("Value", Value);
}

void DecreaseEnergy::OnExecute() {
    if (_unitEntity->hasEnergy()) {
        // Copied and passed back because ReplaceEnergy takes the whole component, and the guest
        // would otherwise forget where it has been. The value is not clamped: 1 less 3 gives -2.
        const auto visited = _unitEntity->energy()->Visited;
        _unitEntity->ReplaceEnergy(_unitEntity->energy()->Value - Value, visited);
    }
    EndAction(true);
}

}  // namespace Core::Tasks
