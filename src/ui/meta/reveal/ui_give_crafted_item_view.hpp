/*
 * Declares a reactive system over inventory entities that doubles as the screen showing them.
 * Construct supplies the texts, the tweens and the loot-event group, and has to run before Filter,
 * Execute or Next use them. The widget references and settings are public and filled through
 * Fields, while the queue and timer that carry the reveal's progress are private.
 */
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "frame/mono_reactive_system.hpp"
#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/game_event.hpp"
#include "gen/inventory.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/object.hpp"
#include "ui/meta/reveal/reveal_skip_timer.hpp"

class RarityType;

namespace engine {
class Animator;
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
class Sprite;
class Text;
}  // namespace ui

namespace UI {

// The new-card reveal: shows, one at a time, every unit card given to the player outside a
// loot event (a card merged from puzzle pieces), on an animation state that a tap
// fast-forwards before moving on.
class UIGiveCraftedItemView : public Core::MonoReactiveSystem<InventoryEntity> {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Postprocessing;

    // A snapshot of one card, independent of its entity. The sprite and rarity are borrowed
    // pointers and may be null; the name is an owned string, empty for a card without an asset.
    struct ViewItem {
        const ui::Sprite* Icon = nullptr;
        const RarityType* Rarity = nullptr;
        std::string ViewName;
    };

    using ConstructDeps = di::Deps<Contexts, l10n::LocalisationTable, tween::TweenManager>;
    void Construct(Contexts& contexts, const l10n::LocalisationTable& texts,
                   tween::TweenManager& tweens);
    using MonoReactiveSystem::Execute;

    UIGiveCraftedItemView();

    // Handler of the "Next" message, also called by Execute to open the view. It skips, shows the
    // next card or closes, depending on the timer and the queue.
    void Next();
    void SkipAnimation();
    void Close();

    void Fields(engine::FieldVisitor& visit) override;

    engine::WeakRef<engine::GameObject> _root;
    engine::WeakRef<engine::Animator> _animator;
    // Next and SkipAnimation both play this state, so it has to name a state of _animator.
    std::string _lootStateName = "Reveal";
    // Length of the skip window in seconds, set independently of how long the animation state
    // lasts.
    float _skipTimeout = 1;
    engine::WeakRef<ui::Image> _icon;
    engine::WeakRef<ui::Image> _itemRarityBackground;
    std::vector<engine::WeakRef<ui::Graphic>> _rarityColoredImages;
    engine::WeakRef<ui::Text> _rarityText;
    engine::WeakRef<ui::Text> _nameText;

protected:
    std::unique_ptr<ecs::ICollector> GetTrigger(ecs::Context<InventoryEntity>& context) override;
    bool Filter(InventoryEntity* entity) override;
    void Execute(std::vector<InventoryEntity*>& entities) override;

private:
    const l10n::LocalisationTable* _texts = nullptr;
    tween::TweenManager* _tweens = nullptr;
    // Cards still to be shown, oldest first; the one on screen has already been removed.
    std::deque<ViewItem> _viewQueue;
    // Running means that a tap will fast-forward the current card.
    RevealSkipTimer _skipWaitSequence;
    // Events with both a loot request and its result; Filter searches their items to leave out
    // loot prizes.
    ecs::Group<GameEventEntity>* _excludeGroup = nullptr;
};

TAVERN_REGISTER_SYSTEM(UIGiveCraftedItemView);

}  // namespace UI
