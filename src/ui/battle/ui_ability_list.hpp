#pragma once

#include <memory>

#include "frame/group_remove_observer.hpp"
#include "frame/group_update_observer.hpp"
#include "gen/player.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"
#include "platform/rx/disposable.hpp"

class Contexts;
class UnitEntity;

namespace l10n {
class LocalisationTable;
}

namespace rx {
class MessageBroker;
}

namespace UI {

class UIListBuilder;

// The battle's action bar for the local party's step unit: the attack, one item per active
// ability of the unit and the defence. A tap on a battle unit becomes the command of the
// chosen action; whether it is taken is for the battle to decide. Attack is chosen again at
// the start of every step.
class UIAbilityList : public engine::Component {
public:
    static constexpr int AttackIndex = -1;

    UIAbilityList();
    ~UIAbilityList() override;

    using ConstructDeps = di::Deps<Contexts, rx::MessageBroker, l10n::LocalisationTable>;
    void Construct(Contexts& contexts, rx::MessageBroker& broker,
                   const l10n::LocalisationTable& texts);

    void ChooseAttack();
    void ChooseAbility(int index);
    void ChooseDef();
    // A tap on a battle unit (nullptr: a tap on something that is no unit).
    void HandleTarget(UnitEntity* target);

    int ChosenIndex() const { return _abilityIndex; }

    void Update() override;
    void Fields(engine::FieldVisitor& visit) override;

    engine::WeakRef<engine::GameObject> _chooseLabelView;
    engine::WeakRef<UIListBuilder> _listBuilder;
    engine::WeakRef<engine::GameObject> _attackItem;
    engine::WeakRef<engine::GameObject> _selector;

protected:
    void OnDestroy() override;

private:
    void OnStepUnit(PlayerEntity* player);
    engine::GameObject* CurrentItem() const;

    Contexts* _contexts = nullptr;
    const l10n::LocalisationTable* _texts = nullptr;
    int _abilityIndex = AttackIndex;
    std::unique_ptr<Common::GroupUpdateObserver<PlayerEntity>> _stepObserver;
    std::unique_ptr<Common::GroupRemoveObserver<PlayerEntity>> _stepEndObserver;
    rx::Disposable _targets;
};

}  // namespace UI
