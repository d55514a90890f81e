#pragma once

#include <string>

#include "tavern/scriptable_info.hpp"

// Configuration asset grouping objectives ("objective.group.<id>"). While an objective of a
// group is in play, generation hands out no other of that group. With SharedComplexity its
// objectives take the player's objective counter as their level instead of a level of the
// group's own.
class ObjectiveGroup : public ScriptableInfo {
public:
    ObjectiveGroup() = default;
    explicit ObjectiveGroup(bool sharedComplexity) : _sharedComplexity(sharedComplexity) {}

    void Fields(engine::FieldVisitor& visit) override;
    std::string Prefix() const override { return "objective.group"; }

    bool SharedComplexity() const { return _sharedComplexity; }

private:
    bool _sharedComplexity = false;
};
