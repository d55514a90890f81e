#pragma once

#include <string>
#include <string_view>

#include "platform/engine/field_visitor.hpp"
#include "tavern/scriptable_info.hpp"

namespace Meta {

// The checks loot and product assets make of their own fields as they are read: a refused
// field fails the load with the asset and the field named.
class LootFields {
public:
    LootFields() = delete;

    // Fails when `value` was left unset.
    template <class T>
    static void RequireSet(engine::FieldVisitor& visit, const engine::Asset& asset,
                           std::string_view field, const T* value) {
        if (visit.reading() && value == nullptr) {
            Refuse(visit, asset, field, "is not set");
        }
    }
    // Fails when a list has an unset entry, or (unless `mayBeEmpty`) none.
    template <class T>
    static void RequireEntries(engine::FieldVisitor& visit, const engine::Asset& asset,
                               std::string_view field, const T& list, bool mayBeEmpty = false) {
        if (!visit.reading()) {
            return;
        }
        if (list.empty() && !mayBeEmpty) {
            Refuse(visit, asset, field, "has no entry");
        }
        for (const auto* entry : list) {
            if (entry == nullptr) {
                Refuse(visit, asset, field, "has an entry that is not set");
            }
        }
    }

    [[noreturn]] static void Refuse(engine::FieldVisitor& visit, const engine::Asset& asset,
                                    std::string_view field, const std::string& problem);
};

}  // namespace Meta
