#pragma once

#include "gen/contexts.hpp"
#include "gen/placement.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/object.hpp"
#include "ui/elements/ui_entity_linked_element.hpp"

namespace ui {
class Text;
}

namespace UI {

// A revenue bubble over its placement: the uncollected revenue in short notation, shown
// while there is some; a tap collects it.
class UIRevenueView : public UIEntityLinkedElement<PlacementEntity>,
                      public IRevenueListener,
                      public IRevenueRemovedListener {
public:
    UIRevenueView();

    using ConstructDeps = di::Deps<Contexts>;
    void Construct(Contexts& contexts) { _contexts = &contexts; }

    void Setup(UIEntity* uiEntity, PlacementEntity* target) override;
    void OnRevenue(PlacementEntity* entity, const Core::Types::CurrencyNumber& amount) override;
    void OnRevenueRemoved(PlacementEntity* entity) override;
    void HandleClick();

    void Fields(engine::FieldVisitor& visit) override;

    engine::WeakRef<ui::Text> _revenueText;

protected:
    void OnClear() override;

private:
    Contexts* _contexts = nullptr;
};

}  // namespace UI
