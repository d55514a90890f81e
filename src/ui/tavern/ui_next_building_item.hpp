#pragma once

#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/object.hpp"
#include "ui/elements/ui_entity_linked_element.hpp"

namespace ui {
class Text;
}

namespace UI {

class UIPrice;

// One build marker, pinned over its site: the build price, or the lock with the rank the site
// needs. It reads the site again at every refresh of its list.
class UINextBuildingItem : public UIEntityLinkedElement<GameEntity> {
public:
    using ConstructDeps = di::Deps<Contexts>;
    void Construct(Contexts& contexts) { _contexts = &contexts; }

    void Setup(UIEntity* uiEntity, GameEntity* target) override;
    void UpdateState() override;

    void Fields(engine::FieldVisitor& visit) override;

    engine::WeakRef<engine::GameObject> _locker;
    engine::WeakRef<UIPrice> _price;
    engine::WeakRef<ui::Text> _lockerText;

private:
    Contexts* _contexts = nullptr;
};

}  // namespace UI
