#pragma once

#include <cstdint>
#include <vector>

#include "platform/ecs/ordered_set.hpp"

class UnitEntity;

// Rules shared by the records that seat units (guests, workers, service workers).
namespace UnitSets {

// Whether one more unit fits: fewer units than seats.
bool HasFreeSeat(const ecs::OrderedSet<UnitEntity*>& units, std::int32_t capacity);

// A new list of the units by ascending creation index: the order that seat positions name.
std::vector<UnitEntity*> ByCreationIndex(const ecs::OrderedSet<UnitEntity*>& units);

}  // namespace UnitSets

// Hand-written half of a record with `Units` and `Capacity`. TRecord derives from it.
template <class TRecord>
class SeatedUnitsMembers {
public:
    bool IsAvailable() const {
        const TRecord& record = static_cast<const TRecord&>(*this);
        return UnitSets::HasFreeSeat(record.Units, record.Capacity);
    }
};

// As SeatedUnitsMembers, for records whose seats callers name by position.
template <class TRecord>
class ListedSeatedUnitsMembers : public SeatedUnitsMembers<TRecord> {
public:
    std::vector<UnitEntity*> AsList() const {
        return UnitSets::ByCreationIndex(static_cast<const TRecord&>(*this).Units);
    }
};
