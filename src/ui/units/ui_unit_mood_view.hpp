#pragma once

#include "gen/unit/i_mood_listener.hpp"
#include "gen/unit/i_order_listener.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/object.hpp"
#include "platform/ui/scene_event.hpp"
#include "ui/elements/ui_entity_linked_element.hpp"

class Contexts;
class UnitEntity;

namespace ui {
class Image;
class Sprite;
}  // namespace ui

namespace UI {

// The bubble over a guest's head: the item it waits for (or the wait sprite before it has
// ordered), or whether it is pleased or dissatisfied. A tap ("HandleClick") serves a guest that
// waits for its order at a placement.
class UIUnitMoodView : public UIEntityLinkedElement<UnitEntity>,
                       public IMoodListener,
                       public IOrderListener {
public:
    UIUnitMoodView();

    using ConstructDeps = di::Deps<Contexts>;
    void Construct(Contexts& contexts) { _contexts = &contexts; }

    void Setup(UIEntity* uiEntity, UnitEntity* target) override;
    void OnMood(UnitEntity* entity, const Core::Components::Unit::MoodType& value) override;
    void OnOrder(UnitEntity* entity, InventoryEntity* item) override;
    void UpdateMoodState();
    void HandleClick();

    void Fields(engine::FieldVisitor& visit) override;

    engine::WeakRef<ui::Image> _moodImage;
    const ui::Sprite* _wait = nullptr;
    const ui::Sprite* _dissatisfied = nullptr;
    const ui::Sprite* _pleased = nullptr;
    ui::SceneEvent _onHandleClick;

protected:
    void OnClear() override;

private:
    Contexts* _contexts = nullptr;
};

}  // namespace UI
