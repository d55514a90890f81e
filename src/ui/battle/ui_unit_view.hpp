#pragma once

#include "gen/unit/i_health_listener.hpp"
#include "platform/engine/object.hpp"
#include "ui/elements/ui_entity_linked_element.hpp"

class UnitEntity;

namespace ui {
class Image;
class Sprite;
class Text;
}  // namespace ui

namespace UI {

// The health bar over a battle unit: "value/max" in the short notation, a fill of the enemy's
// or the party's picture, and the boss's or the simple border.
class UIUnitView : public UIEntityLinkedElement<UnitEntity>, public IHealthListener {
public:
    void Setup(UIEntity* uiEntity, UnitEntity* target) override;
    void OnHealth(UnitEntity* entity, float value, float maxValue) override;

    void Fields(engine::FieldVisitor& visit) override;

    engine::WeakRef<ui::Image> _healthFill;
    engine::WeakRef<ui::Text> _health;
    engine::WeakRef<ui::Image> _borderImage;
    const ui::Sprite* _borderSimple = nullptr;
    const ui::Sprite* _borderBoss = nullptr;
    const ui::Sprite* _enemySprite = nullptr;
    const ui::Sprite* _ownedSprite = nullptr;

protected:
    void OnClear() override;
};

}  // namespace UI
