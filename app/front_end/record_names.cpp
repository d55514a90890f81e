#include "front_end/record_names.hpp"

#include "combat/level_config.hpp"
#include "gen/inventory.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/engine/game_object.hpp"
#include "ui/dungeon/ui_dungeons_item.hpp"
#include "ui/elements/ui_entity_linked_element.hpp"

namespace tavern::app {

namespace {

const char* StateWord(UI::UIDungeonsItem::ItemState state) {
    switch (state) {
        case UI::UIDungeonsItem::ItemState::Current:
            return "current";
        case UI::UIDungeonsItem::ItemState::Completed:
            return "done";
        case UI::UIDungeonsItem::ItemState::Locked:
            return "locked";
        case UI::UIDungeonsItem::ItemState::Default:
            break;
    }
    return "open";
}

}  // namespace

std::optional<std::string> RecordName(const engine::GameObject& control,
                                      const l10n::LocalisationTable& texts) {
    if (const auto* element = control.GetComponent<UI::UIEntityLinkedElement<InventoryEntity>>()) {
        const InventoryEntity* record = element->TargetEntity();
        if (record != nullptr && record->isEnabled() && record->hasAsset() &&
            record->asset()->Value != nullptr) {
            std::string name = record->asset()->Value->ViewName(texts);
            if (!name.empty()) {
                return name;
            }
        }
        return std::nullopt;
    }
    if (const auto* node = control.GetComponent<UI::UIDungeonsItem>()) {
        if (node->Level() == nullptr) {
            return std::nullopt;
        }
        const std::string name = node->Level()->ViewName(texts).value_or(node->Level()->RawId());
        return name + " (" + StateWord(node->State()) + ")";
    }
    return std::nullopt;
}

}  // namespace tavern::app
