#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "model/unit/ability_apply_stats.hpp"

class Ability;

namespace CoreAbilities::Components::Unit {

// The abilities in force on a unit with the level and rank each was applied at, enumerated in
// the order they were first put in force. The battle screen's ability bar and the battle's
// ability command both count positions in this order, so it must not depend on where the
// assets happen to sit in memory; an entry that is re-graded keeps its place. A unit holds a
// handful of abilities, so a list searched from the front serves.
class AbilityMap {
public:
    using Entry = std::pair<const Ability*, AbilityApplyStats>;
    using const_iterator = std::vector<Entry>::const_iterator;

    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    // The stats of `ability`, or nullptr when it is not in force.
    const AbilityApplyStats* Find(const Ability* ability) const {
        const auto at = Locate(ability);
        return at == _entries.end() ? nullptr : &at->second;
    }
    bool Contains(const Ability* ability) const { return Find(ability) != nullptr; }

    // Sets the stats of `ability`: in place when it is held, else at the end.
    void Set(const Ability* ability, AbilityApplyStats stats) {
        const auto at = Locate(ability);
        if (at != _entries.end()) {
            _entries[static_cast<std::size_t>(at - _entries.begin())].second = stats;
        } else {
            _entries.emplace_back(ability, stats);
        }
    }
    // Takes `ability` out; false when it was not held.
    bool Erase(const Ability* ability) {
        const auto at = Locate(ability);
        if (at == _entries.end()) {
            return false;
        }
        _entries.erase(at);
        return true;
    }

    friend bool operator==(const AbilityMap&, const AbilityMap&) = default;

private:
    const_iterator Locate(const Ability* ability) const {
        return std::find_if(_entries.begin(), _entries.end(),
                            [ability](const Entry& entry) { return entry.first == ability; });
    }

    std::vector<Entry> _entries;
};

}  // namespace CoreAbilities::Components::Unit
