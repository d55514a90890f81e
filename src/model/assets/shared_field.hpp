#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "platform/engine/field_visitor.hpp"

// Reads or writes a read-only collection held behind a shared pointer, so that every entity
// set up from an asset holds the asset's own collection object. Reading always leaves a
// collection (empty when the file gives none).
template <class Collection>
void VisitShared(engine::FieldVisitor& visit, std::string_view name,
                 std::shared_ptr<const Collection>& value) {
    Collection items = value ? *value : Collection{};
    visit(name, items);
    if (visit.reading()) {
        value = std::make_shared<const Collection>(std::move(items));
    }
}
