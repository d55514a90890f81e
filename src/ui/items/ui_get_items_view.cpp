/*
 * Turns a batch of given inventory entities into tiles, merging entities that share a definition.
 * The trigger and Filter choose the entities; Execute opens the root object, sums the counts and
 * hands the result to the list builder, and the "Close" message hides the root again. Each batch
 * is counted from zero, with nothing carried over from the one before.
 */
#include "ui/items/ui_get_items_view.hpp"

#include <algorithm>

#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/sprite.hpp"
#include "tavern/rarity_type.hpp"
#include "ui/elements/ui_list_builder.hpp"
#include "ui/widgets/ui_icon_item.hpp"

namespace UI {

UIGetItemsView::UIGetItemsView() {
    AddMessageHandler("Close", [this] { Close(); });
}

void UIGetItemsView::Construct(Contexts& contexts) {
    InitContext(contexts.inventory());
    // The builder is looked up on this component's own object and held weakly, so Execute tests it
    // for each batch.
    _listBuilder = engine::WeakRef<UIListBuilder>(GetComponent<UIListBuilder>());
}

std::unique_ptr<ecs::ICollector> UIGetItemsView::GetTrigger(
    ecs::Context<InventoryEntity>& context) {
    return context.CreateCollector(
        InventoryMatcher::AllOf({InventoryMatcher::Give()})
            .NoneOf({InventoryMatcher::Unit(), InventoryMatcher::EquipmentItem(),
                     InventoryMatcher::Currency()}));
}

bool UIGetItemsView::Filter(InventoryEntity* entity) {
    // An entity can lose Give between being collected and being handled, so the flag is tested
    // again here.
    return entity->isGive();
}

const ui::Sprite* UIGetItemsView::RaritySprite(const InventoryScriptableEntity& definition) const {
    // A definition without a rarity keeps index 0 and so shares the first sprite. The enum's
    // numeric value is the index, which means _rarityImages must be listed in the enum's order.
    std::size_t index = 0;
    if (definition.HasRarity && definition.RarityValue != nullptr) {
        index = static_cast<std::size_t>(definition.RarityValue->BasicRarityType());
    }
    // A rarity the list has no sprite for keeps the tile's own border.
    return index < _rarityImages.size() ? _rarityImages[index] : nullptr;
}

void UIGetItemsView::Execute(std::vector<InventoryEntity*>& entities) {
    Open();
    std::vector<const InventoryScriptableEntity*> definitions;
    std::vector<int> counts;
    for (InventoryEntity* entity : entities) {
        const InventoryScriptableEntity* definition =
            entity->hasAsset() ? entity->asset()->Value : nullptr;
        const int count = entity->hasCount() ? entity->count()->Value : 1;
        // The search keeps definitions in first-seen order and the two vectors parallel. Two
        // potions, one ring and three more potions give the counts 5 and 1. Entities without a
        // definition share the null entry and merge into one tile with no icon or rarity sprite.
        auto found = std::find(definitions.begin(), definitions.end(), definition);
        if (found == definitions.end()) {
            definitions.push_back(definition);
            counts.push_back(count);
        } else {
            counts[static_cast<std::size_t>(found - definitions.begin())] += count;
        }
    }
    std::vector<ViewItem> items;
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        ViewItem item;
        // A total below 2 leaves the text empty, so a single item shows no number.
        item.CountText = counts[i] >= 2 ? std::to_string(counts[i]) : std::string();
        if (definitions[i] != nullptr) {
            item.Icon = definitions[i]->IconSmall();
            item.RarityImage = RaritySprite(*definitions[i]);
        }
        items.push_back(item);
    }
    // Without a builder the popup still opens, but its tiles are not updated.
    if (UIListBuilder* builder = _listBuilder.get()) {
        builder->UpdateList<UIIconItem, ViewItem>(
            items, [](int, UIIconItem& tile, const ViewItem& item) {
                tile.Setup(item.Icon, item.CountText, item.RarityImage);
            });
    }
}

void UIGetItemsView::Open() {
    if (engine::GameObject* root = _root.get()) {
        root->SetActive(true);
    }
}

void UIGetItemsView::Close() {
    if (engine::GameObject* root = _root.get()) {
        root->SetActive(false);
    }
}

void UIGetItemsView::Fields(engine::FieldVisitor& visit) {
    visit("_root", _root);
    visit("_rarityImages", _rarityImages);
}

}  // namespace UI
