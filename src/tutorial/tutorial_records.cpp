/*
 * Hands the fields of the dialog and marker records to the engine's field visitor, each under the
 * name of its member.
 */
#include "tutorial/tutorial_records.hpp"

#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/graphic.hpp"

namespace Tutorial {

void TutorialDialogItem::Fields(engine::FieldVisitor& visit) {
    visit("ViewType", ViewType);
    visit("Text", Text);
    visit("ClickLabel", ClickLabel);
}

void MarkerOrientation::Fields(engine::FieldVisitor& visit) {
    visit("Type", Type);
    visit("Rotation", Rotation);
}

}  // namespace Tutorial
