#pragma once

#include <string>

// Configuration asset of a dungeon zone; dungeon combat gives it its settings.
class ZoneConfig {
public:
    // The battle scene of the zone, loaded beside the tavern while one of its battles runs.
    std::string SceneName;
};
