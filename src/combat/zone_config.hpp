#pragma once

#include <string>

#include "tavern/scriptable_info.hpp"

// Configuration asset of a dungeon zone: its texts come from its identifier, and its battles
// are shown in the combat scene it names.
class ZoneConfig : public ScriptableInfo {
public:
    void Fields(engine::FieldVisitor& visit) override;
    std::string Prefix() const override { return "zone"; }

    // The battle scene of the zone, loaded beside the tavern while one of its battles runs.
    const std::string& SceneName() const { return _sceneName; }

    std::string _sceneName;
};
