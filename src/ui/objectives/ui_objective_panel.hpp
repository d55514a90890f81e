#pragma once

#include "platform/di/deps.hpp"
#include "platform/engine/object.hpp"
#include "ui/objectives/ui_objectives_item.hpp"

namespace engine {
class Animator;
}

namespace UI {

class UIIconItem;
class UIPrice;

// The detail panel of one objective: the list element's texts and progress plus its currency
// and item rewards, with the button that takes them. It keeps one UI entity of its own for
// every objective it shows, and shows one objective at a time.
class UIObjectivePanel : public UIObjectivesItem,
                         public ICurrencyRewardListener,
                         public IRewardListener {
public:
    UIObjectivePanel();

    using ConstructDeps = di::Deps<Contexts, l10n::LocalisationTable>;
    void Construct(Contexts& contexts, const l10n::LocalisationTable& texts);

    void Open(ObjectiveEntity* target);
    void Close();
    void ClickTakeReward();

    void Setup(UIEntity* uiEntity, ObjectiveEntity* target) override;
    void OnCurrencyReward(ObjectiveEntity* entity, const InventoryScriptableEntity* item,
                          const Core::Types::CurrencyNumber& amount) override;
    void OnReward(ObjectiveEntity* entity, const InventoryScriptableEntity* item,
                  int32_t count) override;

    void Fields(engine::FieldVisitor& visit) override;

    engine::WeakRef<engine::GameObject> _root;
    engine::WeakRef<engine::Animator> _animator;
    engine::WeakRef<UIPrice> _currencyReward;
    engine::WeakRef<UIIconItem> _reward;

protected:
    void OnClear() override;

private:
    UIEntity* _uiEntity = nullptr;
};

}  // namespace UI
