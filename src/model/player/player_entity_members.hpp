#pragma once

#include <cstdint>

#include "model/player/key_value_storage_members.hpp"

class ObjectiveGroup;

// Hand-written half of PlayerEntity.
class PlayerEntityMembers : public KeyValueStorageMembers {
public:
    // The level the player has reached in an objective group: 1 for no group, without
    // ObjectivesProgress or without an entry for the group.
    std::int32_t GetObjectiveGroupLevel(const ObjectiveGroup* group) const;
};
