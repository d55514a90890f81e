/*
 * Connects the event side of a reveal with its screen side. GetTrigger and Filter decide which
 * game event entities reach Execute, while pending reveals wait as ViewItem values in a deque and
 * Show presents a single one of them. Next, SkipAnimation and Close are the public controls over
 * that sequence. Scene objects are held through weak references and services through plain
 * pointers, so neither is owned by the view.
 */
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "frame/currency_number.hpp"
#include "frame/mono_reactive_system.hpp"
#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/game_event.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/object.hpp"
#include "ui/meta/reveal/reveal_skip_timer.hpp"

class InventoryScriptableEntity;
class RarityType;

namespace engine {
class PlayableDirector;
}
namespace l10n {
class LocalisationTable;
}
namespace tween {
class TweenManager;
}
namespace ui {
class Graphic;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace ui

namespace UI {

class IIconViewFactory;

// The lootbox reveal: shows, one at a time, every item that the opening of a lootbox or a
// bundle granted, framed by the box's images and rarity colour. A tap first fast-forwards the
// opening, then moves on; the screen hides once the queue is empty.
class UILootboxView : public Core::MonoReactiveSystem<GameEventEntity> {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Postprocessing;

    // One queued reveal. The name and amount are held by value, but the asset pointers are
    // borrowed and must stay valid for as long as the entry waits in the queue.
    struct ViewItem {
        const InventoryScriptableEntity* Data = nullptr;
        const ui::Sprite* LootboxOpened = nullptr;
        const ui::Sprite* LootboxClosed = nullptr;
        const RarityType* Rarity = nullptr;
        const RarityType* LootboxRarity = nullptr;
        std::string ViewName;
        // Kept beside the amount because CurrencyAmount holds a value in every entry and so cannot
        // itself say that there is none.
        bool HasCurrency = false;
        Core::Types::CurrencyNumber CurrencyAmount;
    };

    using ConstructDeps =
        di::Deps<Contexts, IIconViewFactory, l10n::LocalisationTable, tween::TweenManager>;
    void Construct(Contexts& contexts, IIconViewFactory& iconViewFactory,
                   const l10n::LocalisationTable& texts, tween::TweenManager& tweens);
    using MonoReactiveSystem::Execute;

    UILootboxView();

    void Next();
    void SkipAnimation();
    void Close();

    void Fields(engine::FieldVisitor& visit) override;

    engine::WeakRef<engine::GameObject> _root;
    engine::WeakRef<engine::PlayableDirector> _director;
    float _skipTimeout = 1;
    engine::WeakRef<ui::Image> _openedImage;
    engine::WeakRef<ui::Image> _closedImage;
    std::vector<engine::WeakRef<ui::Graphic>> _rarityColoredImages;
    std::vector<engine::WeakRef<ui::Graphic>> _lootboxRarityColoredImages;
    engine::WeakRef<ui::Text> _rarityText;
    engine::WeakRef<ui::Text> _nameText;
    engine::WeakRef<ui::RectTransform> _iconViewParent;
    const RarityType* _defaultRarity = nullptr;

protected:
    std::unique_ptr<ecs::ICollector> GetTrigger(ecs::Context<GameEventEntity>& context) override;
    bool Filter(GameEventEntity* entity) override;
    // Declaring this overload hides the base class's other Execute overloads by name, which is why
    // the using-declaration in the public part brings them back.
    void Execute(std::vector<GameEventEntity*>& entities) override;

private:
    void Show(const ViewItem& item);

    // These start null, so the component can exist before its services are injected.
    IIconViewFactory* _iconViewFactory = nullptr;
    const l10n::LocalisationTable* _texts = nullptr;
    tween::TweenManager* _tweens = nullptr;
    std::deque<ViewItem> _viewQueue;
    RevealSkipTimer _skipWaitSequence;
    engine::WeakRef<engine::GameObject> _spawnedItemView;
};

TAVERN_REGISTER_SYSTEM(UILootboxView);

}  // namespace UI
