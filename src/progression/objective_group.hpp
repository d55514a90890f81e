#pragma once

#include "platform/engine/asset.hpp"

// Configuration asset grouping objectives. With SharedComplexity its objectives take the
// player's objective counter as their level instead of a level of the group's own.
class ObjectiveGroup : public engine::Asset {
public:
    ObjectiveGroup() = default;
    explicit ObjectiveGroup(bool sharedComplexity) : _sharedComplexity(sharedComplexity) {}

    bool SharedComplexity() const { return _sharedComplexity; }

private:
    bool _sharedComplexity = false;
};
