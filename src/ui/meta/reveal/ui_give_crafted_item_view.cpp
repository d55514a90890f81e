/*
 * Reveals newly given unit cards one after another from a queue. The reactive half (GetTrigger,
 * Filter, Execute) turns matching entities into display records; the other half (Next,
 * SkipAnimation, Close) works through those records on taps. The root's active flag links the two:
 * Execute starts the show when the root is inactive and otherwise just adds to the queue. The skip
 * timer decides whether a tap fast-forwards or advances.
 */
#include "ui/meta/reveal/ui_give_crafted_item_view.hpp"

#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/l10n/localisation_table.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/graphic.hpp"
#include "tavern/rarity_type.hpp"
#include "ui/meta/reveal/reveal_tint.hpp"

namespace UI {

UIGiveCraftedItemView::UIGiveCraftedItemView() {
    AddMessageHandler("Next", [this] { Next(); });
}

void UIGiveCraftedItemView::Construct(Contexts& contexts, const l10n::LocalisationTable& texts,
                                      tween::TweenManager& tweens) {
    _texts = &texts;
    _tweens = &tweens;
    InitContext(contexts.inventory());
    // Both components are required, so Filter can read takeLootResult() on any event in this
    // group.
    _excludeGroup = &contexts.gameEvent().GetGroup(GameEventMatcher::AllOf(
        {GameEventMatcher::TakeLoot(), GameEventMatcher::TakeLootResult()}));
}

std::unique_ptr<ecs::ICollector> UIGiveCraftedItemView::GetTrigger(
    ecs::Context<InventoryEntity>& context) {
    return context.CreateCollector(InventoryMatcher::AllOf(
        {InventoryMatcher::Player(), InventoryMatcher::Give(), InventoryMatcher::Unit()}));
}

// The components are tested again because an entity may have changed between being collected and
// being handled. Cards listed in a loot result are left out, as the lootbox view queues the prizes
// of such events.
bool UIGiveCraftedItemView::Filter(InventoryEntity* entity) {
    if (!entity->hasPlayer() || !entity->isGive() || !entity->hasUnit()) {
        return false;
    }
    for (GameEventEntity* event : _excludeGroup->GetEntities()) {
        if (event->takeLootResult()->Items.contains(entity)) {
            return false;
        }
    }
    return true;
}

// Copies what the reveal needs out of the entity, since a card may wait several taps for its turn
// and the entity could have changed or gone by then.
void UIGiveCraftedItemView::Execute(std::vector<InventoryEntity*>& entities) {
    for (InventoryEntity* card : entities) {
        const InventoryScriptableEntity* data = card->hasAsset() ? card->asset()->Value : nullptr;
        ViewItem item;
        item.Icon = data != nullptr ? data->IconSmall() : nullptr;
        item.Rarity = card->hasRarity() ? card->rarity()->Value : nullptr;
        item.ViewName = data != nullptr ? data->ViewName(*_texts) : std::string();
        _viewQueue.push_back(std::move(item));
    }
    // An active root means a reveal is on screen, and calling Next() then would act like a tap and
    // cut it short.
    engine::GameObject* root = _root.get();
    if (root == nullptr || !root->activeSelf()) {
        Next();
    }
}

// With cards A and B queued, Execute shows A. A tap inside A's window jumps to the end of its
// animation, the next tap shows B, and a tap after B's window finds the queue empty and closes the
// view.
void UIGiveCraftedItemView::Next() {
    if (_skipWaitSequence.IsRunning()) {
        SkipAnimation();
        return;
    }
    if (_viewQueue.empty()) {
        Close();
        return;
    }
    if (engine::GameObject* root = _root.get()) {
        root->SetActive(true);
    }
    const ViewItem item = std::move(_viewQueue.front());
    _viewQueue.pop_front();
    if (engine::Animator* animator = _animator.get()) {
        // The last argument is the position within the state: 0 plays from the start, whereas
        // SkipAnimation passes 1 for the end.
        animator->Play(_lootStateName, 0, 0);
    }
    if (ui::Image* icon = _icon.get()) {
        icon->SetSprite(item.Icon);
    }
    if (ui::Image* border = _itemRarityBackground.get(); border != nullptr && item.Rarity) {
        border->SetSprite(item.Rarity->BorderView());
    }
    RevealTint::Tint(_rarityColoredImages, item.Rarity);
    if (ui::Text* rarity = _rarityText.get()) {
        rarity->SetText(item.Rarity != nullptr ? item.Rarity->ViewName(*_texts).value_or("")
                                               : std::string());
    }
    if (ui::Text* name = _nameText.get()) {
        name->SetText(item.ViewName);
    }
    if (_tweens != nullptr) {
        // Started anew for the card just shown, so the next tap within _skipTimeout seconds skips
        // rather than advances.
        _skipWaitSequence.Start(*_tweens, _skipTimeout);
    }
}

void UIGiveCraftedItemView::SkipAnimation() {
    if (engine::Animator* animator = _animator.get()) {
        animator->Play(_lootStateName, 0, 1);
    }
    // Ends the window at once; otherwise the next tap would skip again instead of moving on.
    _skipWaitSequence.Kill();
}

void UIGiveCraftedItemView::Close() {
    if (engine::GameObject* root = _root.get()) {
        // The inactive root is also the signal that lets Execute start the next batch by itself.
        root->SetActive(false);
    }
}

void UIGiveCraftedItemView::Fields(engine::FieldVisitor& visit) {
    visit("_root", _root);
    visit("_animator", _animator);
    visit("_lootStateName", _lootStateName);
    visit("_skipTimeout", _skipTimeout);
    visit("_icon", _icon);
    visit("_itemRarityBackground", _itemRarityBackground);
    visit("_rarityColoredImages", _rarityColoredImages);
    visit("_rarityText", _rarityText);
    visit("_nameText", _nameText);
}

}  // namespace UI
