#pragma once

#include <cstdint>
#include <span>

class Ability;
class Contexts;
class UnitEntity;

namespace CoreAbilities {

// The one-frame requests through which every source puts an ability in force on a unit or
// takes it off; the stacking rule handles them in the Processing layer.
class AbilityRequests {
public:
    AbilityRequests() = delete;

    static void Apply(Contexts& contexts, UnitEntity& unit, const Ability& ability,
                      std::int32_t level, std::int32_t rank);
    static void Cancel(Contexts& contexts, UnitEntity& unit, const Ability& ability);

    // One Apply per ability of a source's list, in list order; empty entries are skipped.
    static void ApplyEach(Contexts& contexts, UnitEntity& unit,
                          std::span<const Ability* const> abilities, std::int32_t level,
                          std::int32_t rank);
    static void CancelEach(Contexts& contexts, UnitEntity& unit,
                           std::span<const Ability* const> abilities);
};

}  // namespace CoreAbilities
