#pragma once

#include "gen/unit.hpp"
#include "ui/elements/ui_entity_linked_element.hpp"

namespace UI {

// An element bound to a unit and nothing more, for templates that need a unit-bound element
// without listeners.
class UICharacter : public UIEntityLinkedElement<UnitEntity> {};

}  // namespace UI
