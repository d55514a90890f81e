#pragma once

#include <cstdint>
#include <vector>

class LevelConfig;
class ZoneConfig;

// The read side of the dungeon's level graph. The lists of zones, lines and slots are new
// copies on every read; what they point to belongs to the graph and never changes.

// One slot of a line: its level and the slots of the next line it leads to.
class ILevelItem {
public:
    virtual ~ILevelItem() = default;
    virtual const LevelConfig* Level() const = 0;
    virtual const std::vector<std::int32_t>& NextIndices() const = 0;
};

// One line of a zone: its slots, left to right.
class ILevelLineItem {
public:
    virtual ~ILevelLineItem() = default;
    virtual std::vector<const ILevelItem*> Levels() const = 0;
};

// One zone and its lines, first line first.
class ILevelsProviderItem {
public:
    virtual ~ILevelsProviderItem() = default;
    virtual const ZoneConfig* Zone() const = 0;
    virtual std::vector<const ILevelLineItem*> LevelLines() const = 0;
};

// Every zone, in the order the dungeon screen lists them.
class ILevelsProvider {
public:
    virtual ~ILevelsProvider() = default;
    virtual std::vector<const ILevelsProviderItem*> Zones() const = 0;
};
