/*
 * Hands the outline's look to a field visitor, each value under its member's name.
 */
#include "platform/engine/outline.hpp"

#include "platform/engine/field_visitor.hpp"

namespace engine {

void Outline::Fields(FieldVisitor& visit) {
    visit("enabled", enabled);
    visit("color", color);
    visit("width", width);
}

}  // namespace engine
