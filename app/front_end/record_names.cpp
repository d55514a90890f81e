#include "front_end/record_names.hpp"

#include "combat/level_config.hpp"
#include "front_end/world_taps.hpp"
#include "gen/inventory.hpp"
#include "gen/placement.hpp"
#include "gen/unit.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/graphic.hpp"
#include "ui/dungeon/ui_dungeon_choose_hero.hpp"
#include "ui/dungeon/ui_dungeons_item.hpp"
#include "ui/elements/ui_entity_linked_element.hpp"
#include "ui/units/ui_unit_mood_view.hpp"
#include "ui/widgets/ui_icon_item.hpp"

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

std::optional<std::string> NameOf(const InventoryScriptableEntity* definition,
                                  const l10n::LocalisationTable& texts) {
    std::string name = definition != nullptr ? definition->ViewName(texts) : std::string();
    return name.empty() ? std::nullopt : std::optional<std::string>(std::move(name));
}

// A guest's bubble shows the item it waits for (a tap serves it), else its mood.
std::optional<std::string> MoodName(const UnitEntity& guest, const l10n::LocalisationTable& texts) {
    using Core::Components::Unit::MoodType;
    if (!guest.hasMood()) {
        return std::nullopt;
    }
    switch (guest.mood()->Value) {
        case MoodType::Wait: {
            const InventoryEntity* item = guest.hasOrder() ? guest.order()->Item : nullptr;
            if (item != nullptr && item->isEnabled() && item->hasAsset()) {
                if (auto name = NameOf(item->asset()->Value, texts)) {
                    return "Serve " + *name;
                }
            }
            return "Waiting";
        }
        case MoodType::Dissatisfied:
            return "Dissatisfied";
        case MoodType::Pleased:
            return "Pleased";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> RecordName(const engine::GameObject& control,
                                      const l10n::LocalisationTable& texts,
                                      const WorldNames& world) {
    if (const auto* element = control.GetComponent<UI::UIEntityLinkedElement<InventoryEntity>>()) {
        const InventoryEntity* record = element->TargetEntity();
        return record != nullptr && record->isEnabled() && record->hasAsset()
                   ? NameOf(record->asset()->Value, texts)
                   : std::nullopt;
    }
    if (const auto* element = control.GetComponent<UI::UIEntityLinkedElement<PlacementEntity>>()) {
        // As the world names the placement, repeats numbered: "Table #2" is the one a tap
        // on "Table #2" reaches.
        const PlacementEntity* record = element->TargetEntity();
        if (record == nullptr || !record->isEnabled()) {
            return std::nullopt;
        }
        if (record->hasGameObject() && record->gameObject()->Target != nullptr) {
            return world.Of(*record->gameObject()->Target);
        }
        return record->hasAsset() && record->asset()->Value != nullptr
                   ? record->asset()->Value->ViewName(texts)
                   : std::nullopt;
    }
    if (const auto* bubble = control.GetComponent<UI::UIUnitMoodView>()) {
        const UnitEntity* guest = bubble->TargetEntity();
        return guest != nullptr && guest->isEnabled() ? MoodName(*guest, texts) : std::nullopt;
    }
    if (const auto* slot = control.GetComponent<UI::UIDungeonChooseHero>()) {
        return NameOf(slot->Shown(), texts);
    }
    if (const auto* item = control.GetComponent<UI::UIIconItem>()) {
        // An ability or a reward: its text names it.
        const ui::Text* text = item->_text.get();
        return text != nullptr && !text->text.empty() ? std::optional<std::string>(text->text)
                                                      : std::nullopt;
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
