#pragma once

#include <cstdint>
#include <string>

#include "gen/contexts.hpp"
#include "gen/placement.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/object.hpp"
#include "ui/elements/ui_entity_linked_element.hpp"

namespace ui {
class Image;
class Sprite;
class Text;
}  // namespace ui

namespace UI {

// The player's button of one making slot: hidden while a worker stands at the slot; shows
// the finished item (tap: take it), the time left ("3.5s"), or that the slot is free (tap:
// start making).
class UIMakingItemView : public UIEntityLinkedElement<PlacementEntity>, public IWorkersListener {
public:
    UIMakingItemView();

    using ConstructDeps = di::Deps<Contexts>;
    void Construct(Contexts& contexts) { _contexts = &contexts; }

    void Setup(UIEntity* uiEntity, PlacementEntity* target) override;
    void OnWorkers(PlacementEntity* entity, const ecs::OrderedSet<UnitEntity*>& units,
                   int32_t capacity) override;
    void UpdateState() override;
    void HandleClick();
    // Unbinds from a placement that may be gone, for the list that drops the button.
    void Release() { ForceClear(); }

    void Fields(engine::FieldVisitor& visit) override;

    int Index = 0;
    engine::WeakRef<engine::GameObject> _root;
    engine::WeakRef<ui::Image> _icon;
    const ui::Sprite* _readyIcon = nullptr;
    const ui::Sprite* _timerIcon = nullptr;
    engine::WeakRef<ui::Text> _timerText;

protected:
    void OnClear() override;

private:
    // The slot's cooldown, 0 when the placement has no such slot.
    float Cooldown() const;
    const InventoryScriptableEntity* Result() const;

    // The time left as written, "%.1f" then "s", for a value of `seconds`: worked out again
    // only when the value leaves the tenths last written or the number format changed.
    const std::string& TimerText(float seconds);

    Contexts* _contexts = nullptr;
    // A timer counts down every frame but its text changes ten times a second: formatting it
    // every frame was most of what a shown timer cost. `text` is what every value strictly
    // between `low` and `high` is written as, in the format of `formatVersion`.
    struct KeptTimerText {
        bool kept = false;
        double low = 0;
        double high = 0;
        std::uint64_t formatVersion = 0;
        std::string text;
    };
    KeptTimerText _timer;
};

}  // namespace UI
