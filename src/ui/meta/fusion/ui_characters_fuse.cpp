/*
 * Lists the cards held in more than one copy and hands a chosen one to the fusion panel; Group
 * narrows by components, Filter then by count.
 */
#include "ui/meta/fusion/ui_characters_fuse.hpp"

#include "platform/engine/field_visitor.hpp"
#include "ui/meta/cards/ui_characters.hpp"
#include "ui/meta/fusion/ui_fuse_item_panel.hpp"
#include "ui/meta/meta_elements.hpp"

namespace UI {

UICharactersFuse::UICharactersFuse() {
    AddMessageHandler("ChooseCharacter", [this](const std::any& argument) {
        if (auto* element = ChosenElement<InventoryEntity>(argument)) {
            ChooseCharacter(*element);
        }
    });
}

ecs::Group<InventoryEntity>& UICharactersFuse::Group() {
    return contexts().inventory().GetGroup(
        InventoryMatcher::AllOf({InventoryMatcher::Player(), InventoryMatcher::Unit(),
                                 InventoryMatcher::Count(), InventoryMatcher::PrimaryItem()}));
}

// A count of 1 is left out and 2 is the least accepted, so a card's only copy is not offered.
bool UICharactersFuse::Filter(InventoryEntity* card) {
    return card->hasCount() && card->count()->Value > 1;
}

int UICharactersFuse::SortOrder(InventoryEntity* card) {
    return CardRarityOrder(*card);
}

void UICharactersFuse::ChooseCharacter(UIEntityLinkedElement<InventoryEntity>& element) {
    // A list without a panel, or an element with no card, ignores the message.
    UIFuseItemPanel* panel = _uiFuseItemPanel.get();
    if (panel != nullptr && element.TargetEntity() != nullptr) {
        panel->OpenItem(element.TargetEntity());
    }
}

void UICharactersFuse::Fields(engine::FieldVisitor& visit) {
    // The base visits its own fields first; without this call they would be left out.
    UIElementMonoSystem::Fields(visit);
    visit("_uiFuseItemPanel", _uiFuseItemPanel);
}

}  // namespace UI
