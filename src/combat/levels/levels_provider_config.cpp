/*
 * Reads the dungeon's level graph from its asset fields, hands it out as lists of interface
 * pointers, and checks that a run can walk it. The records nest by value, zones holding lines and
 * lines holding slots, and the list getters build their pointers into those vectors. CheckGraph
 * goes down the same nesting and throws at the first problem it meets. Fields has to read the
 * asset before that, since it also stores the file and field path the errors name.
 */
#include "combat/levels/levels_provider_config.hpp"

#include <algorithm>
#include <string>

#include "combat/abilities/catalogue/enemy_stats_increase_ability.hpp"
#include "combat/levels/battle_level.hpp"
#include "combat/zone_config.hpp"
#include "gen/assets/unit_scriptable_entity_base.hpp"
#include "model/assets/unit_scriptable_entity.hpp"
#include "platform/engine/asset_error.hpp"
#include "platform/engine/field_visitor.hpp"

namespace {

// The pointers aim into the caller's vector, so adding or removing records there would leave
// earlier lists dangling. Each push_back converts the record's address to its interface base.
template <class TItem, class TRecord>
std::vector<const TItem*> ListOf(const std::vector<TRecord>& records) {
    std::vector<const TItem*> items;
    items.reserve(records.size());
    for (const TRecord& record : records) {
        items.push_back(&record);
    }
    return items;
}

// Builds one step of an error's field path: At("fields._items", 2) gives "fields._items[2]".
std::string At(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

// Looks in both ability lists, and one match in either is enough. A null entry counts as no match,
// because dynamic_cast of a null pointer gives null.
bool HasEnemyStats(const UnitScriptableEntity& enemy) {
    const auto isStats = [](const Ability* ability) {
        return dynamic_cast<const CoreAbilities::Abilities::EnemyStatsIncreaseAbility*>(ability) !=
               nullptr;
    };
    return std::any_of(enemy.AbilityItems().begin(), enemy.AbilityItems().end(), isStats) ||
           std::any_of(enemy.PerLevelAbilities().begin(), enemy.PerLevelAbilities().end(), isStats);
}

// Relies on fail throwing: the loop dereferences enemy right after the null test. Every problem is
// reported against the slot's _level field, while the message names the battle level and, for an
// enemy, its index in _units.
template <class TFail>
void CheckBattle(const TFail& fail, const std::string& slot, const BattleLevel& battle) {
    const std::string level = slot + "._level";
    const std::string name = "battle level \"" + battle.id() + "\"";
    // A single-level range such as 3 to 3 passes; 0 to 5 fails the first test and 4 to 3 the
    // second.
    if (battle.LevelMin() < 1 || battle.LevelMin() > battle.LevelMax()) {
        fail(level, name + ": needs 1 <= _levelMin <= _levelMax, has _levelMin " +
                        std::to_string(battle.LevelMin()) + " and _levelMax " +
                        std::to_string(battle.LevelMax()));
    }
    if (battle.Units().empty()) {
        fail(level, name + ": _units lists no enemy");
    }
    for (std::size_t i = 0; i < battle.Units().size(); ++i) {
        const UnitScriptableEntity* enemy = battle.Units()[i];
        const std::string where = name + " _units" + "[" + std::to_string(i) + "]";
        if (enemy == nullptr) {
            fail(level, where + ": no enemy template");
        }
        // The value counts only when its Has flag is set, so a positive number with the flag off
        // is still refused.
        if (!enemy->HasHealth || enemy->HealthMaxValue <= 0.0F) {
            fail(level, where + " \"" + enemy->id() + "\": needs a positive maximum health");
        }
        if (!enemy->HasDamage || enemy->DamageValue <= 0.0F) {
            fail(level, where + " \"" + enemy->id() + "\": needs a positive damage");
        }
        // The template stamp leaves an enemy at no health: this ability sets it.
        if (!HasEnemyStats(*enemy)) {
            fail(level, where + " \"" + enemy->id() +
                            "\": needs an EnemyStatsIncreaseAbility among its abilities");
        }
    }
}

}  // namespace

void LevelConfigItem::Fields(engine::FieldVisitor& visit) {
    visit("_level", _level);
    visit("_nextIndices", _nextIndices);
}

void LevelsLineConfigItem::Fields(engine::FieldVisitor& visit) {
    visit("_levels", _levels);
}

std::vector<const ILevelItem*> LevelsLineConfigItem::Levels() const {
    return ListOf<ILevelItem>(_levels);
}

void LevelsProviderConfigItem::Fields(engine::FieldVisitor& visit) {
    visit("_zone", _zone);
    visit("_levels", _levels);
}

std::vector<const ILevelLineItem*> LevelsProviderConfigItem::LevelLines() const {
    return ListOf<ILevelLineItem>(_levels);
}

void LevelsProviderConfig::Fields(engine::FieldVisitor& visit) {
    visit("_items", _items);
    // Only a reading visitor sets the error location; a pass that does not read leaves the stored
    // one as it was.
    if (visit.reading()) {
        _file = visit.file();
        _itemsField = visit.Join("_items");
    }
}

// Never returns, which lets CheckGraph use a pointer or index straight after the test that would
// have refused it.
void LevelsProviderConfig::Fail(const std::string& field, const std::string& problem) const {
    throw engine::AssetError(_file, field, "level graph \"" + id() + "\": " + problem);
}

std::vector<const ILevelsProviderItem*> LevelsProviderConfig::Zones() const {
    return ListOf<ILevelsProviderItem>(_items);
}

void LevelsProviderConfig::CheckGraph() const {
    const auto fail = [this](const std::string& field, const std::string& problem) {
        Fail(field, problem);
    };
    const std::string& items = _itemsField;
    if (_items.empty()) {
        fail(items, "the level graph has no zone");
    }
    for (std::size_t z = 0; z < _items.size(); ++z) {
        const LevelsProviderConfigItem& zone = _items[z];
        const std::string zonePath = At(items, z);
        if (zone._zone == nullptr) {
            fail(zonePath + "._zone", "no zone");
        }
        const std::string lines = zonePath + "._levels";
        // The test for no lines comes first because front() on an empty vector is undefined. The
        // zone's id can be used in the message since a null zone has already thrown.
        if (zone._levels.empty() || zone._levels.front()._levels.empty()) {
            fail(lines, "zone \"" + zone._zone->id() + "\" has no slot 0 in line 0");
        }
        for (std::size_t l = 0; l < zone._levels.size(); ++l) {
            const LevelsLineConfigItem& line = zone._levels[l];
            const std::string slots = At(lines, l) + "._levels";
            if (line._levels.empty()) {
                fail(slots, "line " + std::to_string(l) + " has no slot");
            }
            // With three lines, only l = 2 is the last.
            const bool last = l + 1 == zone._levels.size();
            for (std::size_t s = 0; s < line._levels.size(); ++s) {
                const LevelConfigItem& slot = line._levels[s];
                const std::string slotPath = At(slots, s);
                if (slot._level == nullptr) {
                    fail(slotPath + "._level", "no level in the slot");
                }
                // Only battle levels have contents to check here; for a level of another kind it
                // is enough that the slot holds one.
                if (const auto* battle = dynamic_cast<const BattleLevel*>(slot._level)) {
                    CheckBattle(fail, slotPath, *battle);
                }
                // The last line has no line after it, so its links are not checked, and reading
                // _levels[l + 1] below would run past the vector.
                if (last) {
                    continue;
                }
                const auto next = static_cast<std::int32_t>(zone._levels[l + 1]._levels.size());
                for (std::size_t i = 0; i < slot._nextIndices.size(); ++i) {
                    const std::int32_t target = slot._nextIndices[i];
                    // A link is a slot index in the following line: if that line has 3 slots, 0 to
                    // 2 pass, while -1 and 3 are refused.
                    if (target < 0 || target >= next) {
                        fail(At(slotPath + "._nextIndices", i),
                             "links to slot " + std::to_string(target) + " of line " +
                                 std::to_string(l + 1) + ", which has " + std::to_string(next) +
                                 " slots");
                    }
                }
            }
        }
    }
}
