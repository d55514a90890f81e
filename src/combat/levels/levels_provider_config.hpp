#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "combat/levels/i_levels_provider.hpp"
#include "platform/engine/asset.hpp"

namespace engine {
class FieldVisitor;
}

// A slot of a line as authored.
class LevelConfigItem : public ILevelItem {
public:
    void Fields(engine::FieldVisitor& visit);
    const LevelConfig* Level() const override { return _level; }
    const std::vector<std::int32_t>& NextIndices() const override { return _nextIndices; }

    const LevelConfig* _level = nullptr;
    std::vector<std::int32_t> _nextIndices;
};

// A line of a zone as authored.
class LevelsLineConfigItem : public ILevelLineItem {
public:
    void Fields(engine::FieldVisitor& visit);
    std::vector<const ILevelItem*> Levels() const override;

    std::vector<LevelConfigItem> _levels;
};

// A zone and its lines as authored.
class LevelsProviderConfigItem : public ILevelsProviderItem {
public:
    void Fields(engine::FieldVisitor& visit);
    const ZoneConfig* Zone() const override { return _zone; }
    std::vector<const ILevelLineItem*> LevelLines() const override;

    const ZoneConfig* _zone = nullptr;
    std::vector<LevelsLineConfigItem> _levels;
};

// The dungeon's level graph.
class LevelsProviderConfig : public engine::Asset, public ILevelsProvider {
public:
    void Fields(engine::FieldVisitor& visit) override;
    std::vector<const ILevelsProviderItem*> Zones() const override;

    // Refuses, with an engine::AssetError naming the file and field, a graph that a run could
    // not walk: no zone, a zone without its first slot, an empty line or slot, a link to no
    // slot of the next line, a battle level without enemies or with a level range below 1 or
    // upside down, or an enemy template without positive maximum health and damage. Call it
    // once every asset of the load has its fields.
    void CheckGraph() const;

    std::vector<LevelsProviderConfigItem> _items;

private:
    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const;

    // Where the graph was read from, for the errors.
    std::string _file;
    std::string _itemsField = "fields._items";
};
