/*
 * Plays the opening of lootboxes, one prize at a time. Execute flattens the loot events into a
 * queue of self-contained records, Next takes one off per step, and Show rewinds the timeline and
 * fills the widgets from it. As long as the root is active, new prizes only join the queue. The
 * skip timer, started at the end of Show, makes a tap finish the current reveal before a later tap
 * moves on.
 */
#include "ui/meta/reveal/ui_lootbox_view.hpp"

#include "gen/inventory.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/playable_director.hpp"
#include "platform/engine/scene.hpp"
#include "platform/l10n/localisation_table.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"
#include "progression/loot/i_lootbox_view.hpp"
#include "progression/loot_item.hpp"
#include "tavern/rarity_type.hpp"
#include "ui/items/i_icon_view_factory.hpp"
#include "ui/meta/reveal/reveal_tint.hpp"
#include "ui/widgets/item_icon_views.hpp"

namespace UI {

UILootboxView::UILootboxView() {
    AddMessageHandler("Next", [this] { Next(); });
}

void UILootboxView::Construct(Contexts& contexts, IIconViewFactory& iconViewFactory,
                              const l10n::LocalisationTable& texts, tween::TweenManager& tweens) {
    _iconViewFactory = &iconViewFactory;
    _texts = &texts;
    _tweens = &tweens;
    InitContext(contexts.gameEvent());
}

// Waits for both components, so a loot event triggers the view once its result is there as well as
// the request.
std::unique_ptr<ecs::ICollector> UILootboxView::GetTrigger(ecs::Context<GameEventEntity>& context) {
    return context.CreateCollector(GameEventMatcher::AllOf(
        {GameEventMatcher::TakeLoot(), GameEventMatcher::TakeLootResult()}));
}

// The cast lets through only items that can supply box images and a box rarity. Execute repeats
// the cast and uses the pointer without a test, relying on this check.
bool UILootboxView::Filter(GameEventEntity* entity) {
    return entity->hasTakeLoot() && entity->hasTakeLootResult() &&
           dynamic_cast<const ILootboxView*>(entity->takeLoot()->Item) != nullptr;
}

// Prizes are queued event by event, and the box's look is copied into each record. Two boxes with
// 3 and 2 prizes give 5 records, the first 3 carrying the first box's images.
void UILootboxView::Execute(std::vector<GameEventEntity*>& entities) {
    for (GameEventEntity* event : entities) {
        const auto* box = dynamic_cast<const ILootboxView*>(event->takeLoot()->Item);
        for (InventoryEntity* prize : event->takeLootResult()->Items) {
            const InventoryScriptableEntity* data =
                prize->hasAsset() ? prize->asset()->Value : nullptr;
            ViewItem item;
            item.Data = data;
            item.LootboxOpened = box->ImageOpen();
            item.LootboxClosed = box->ImageClose();
            item.Rarity = prize->hasRarity() ? prize->rarity()->Value : nullptr;
            item.LootboxRarity = box->Rarity();
            item.ViewName = data != nullptr ? data->ViewName(*_texts) : std::string();
            item.HasCurrency = prize->hasCurrency();
            // The amount is read only when the component exists; HasCurrency tells Show whether
            // CurrencyAmount means anything.
            if (item.HasCurrency) {
                item.CurrencyAmount = prize->currency()->Value;
            }
            _viewQueue.push_back(std::move(item));
        }
    }
    // Opens the view for the first prize. With the root active a prize is already showing, and
    // Next() would skip it or move past it.
    engine::GameObject* root = _root.get();
    if (root == nullptr || !root->activeSelf()) {
        Next();
    }
}

// The timer is tested before the queue, so even the last prize can be fast-forwarded before a
// further tap closes the view.
void UILootboxView::Next() {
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
    // The record is moved into a local before the pop, because pop_front destroys the queue's
    // element while Show still needs the data.
    const ViewItem item = std::move(_viewQueue.front());
    _viewQueue.pop_front();
    Show(item);
}

void UILootboxView::Show(const ViewItem& item) {
    if (engine::PlayableDirector* director = _director.get()) {
        // Rewinds first: SkipAnimation leaves the time at the timeline's end, and a fully played
        // one would not start over from there.
        director->SetTime(0);
        director->Play();
    }
    // The icon view is created per prize, so the previous one has to be removed or the two would
    // overlap under the same parent.
    if (engine::GameObject* previous = _spawnedItemView.get()) {
        engine::Destroy(*previous);
    }
    // Cleared in any case, since a prize without data, or a missing parent or factory, creates no
    // new view below.
    _spawnedItemView = {};
    ui::RectTransform* parent = _iconViewParent.get();
    if (parent != nullptr && item.Data != nullptr && _iconViewFactory != nullptr) {
        engine::GameObject& view = _iconViewFactory->CreateItemIconView(*item.Data, *parent);
        if (auto* rect = view.GetComponent<ui::RectTransform>()) {
            // Stretches the icon over its parent. With the anchors on opposite corners, the size
            // delta is added to the parent's size, so 0 under a parent 200 wide gives a width of
            // 200.
            rect->anchorMin = {0, 0};
            rect->anchorMax = {1, 1};
            rect->SetLocalPosition({0, 0, 0});
            rect->SetSizeDelta({0, 0});
        }
        _spawnedItemView = engine::WeakRef<engine::GameObject>(&view);
        // Not every icon view has a currency component, so the amount is set only when both the
        // prize and the view support it.
        auto* currency = view.GetComponent<UICurrencyItemView>();
        if (item.HasCurrency && currency != nullptr) {
            currency->SetupCurrencyNum(item.CurrencyAmount);
        }
    }
    // Tint ignores a null rarity, which would keep the previous prize's colours; the default
    // rarity replaces them if one is set. It affects the colours alone, and the rarity text below
    // stays empty.
    RevealTint::Tint(_rarityColoredImages, item.Rarity != nullptr ? item.Rarity : _defaultRarity);
    RevealTint::Tint(_lootboxRarityColoredImages, item.LootboxRarity);
    if (ui::Image* opened = _openedImage.get()) {
        opened->SetSprite(item.LootboxOpened);
    }
    if (ui::Image* closed = _closedImage.get()) {
        closed->SetSprite(item.LootboxClosed);
    }
    if (ui::Text* rarity = _rarityText.get()) {
        rarity->SetText(item.Rarity != nullptr ? item.Rarity->ViewName(*_texts).value_or("")
                                               : std::string());
    }
    if (ui::Text* name = _nameText.get()) {
        name->SetText(item.ViewName);
    }
    // Each prize gets a full window of its own, counted from the moment it is shown.
    if (_tweens != nullptr) {
        _skipWaitSequence.Start(*_tweens, _skipTimeout);
    }
}

void UILootboxView::SkipAnimation() {
    if (engine::PlayableDirector* director = _director.get()) {
        // Stops playback and then jumps to the end, so the prize is left in its final pose.
        director->Stop();
        director->SetTime(director->duration);
    }
    // Closes the window early so that the next tap goes on to the queue.
    _skipWaitSequence.Kill();
}

void UILootboxView::Close() {
    if (engine::GameObject* root = _root.get()) {
        // Besides hiding the view, this lets Execute open it again when the next loot event
        // arrives.
        root->SetActive(false);
    }
}

void UILootboxView::Fields(engine::FieldVisitor& visit) {
    visit("_root", _root);
    visit("_director", _director);
    visit("_skipTimeout", _skipTimeout);
    visit("_openedImage", _openedImage);
    visit("_closedImage", _closedImage);
    visit("_rarityColoredImages", _rarityColoredImages);
    visit("_lootboxRarityColoredImages", _lootboxRarityColoredImages);
    visit("_rarityText", _rarityText);
    visit("_nameText", _nameText);
    visit("_iconViewParent", _iconViewParent);
    visit("_defaultRarity", _defaultRarity);
}

}  // namespace UI
