/*
 * Turns the choice on the action bar and a tap on a unit into a local command. One index carries
 * the choice, either AttackIndex or a position in the ability list: buttons, messages and each new
 * step write it, while Update and HandleTarget read it. The step observer fills the list and shows
 * the label, its counterpart hides the label when the step ends, and the broker subscription
 * delivers the taps. Defence needs no target, so it is sent as soon as it is chosen.
 */
#include "ui/battle/ui_ability_list.hpp"

#include <algorithm>
#include <any>
#include <cstddef>
#include <string>
#include <vector>

#include "combat/active_ability.hpp"
#include "frame/group_observer_extensions.hpp"
#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/unit.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/l10n/localisation_table.hpp"
#include "platform/rx/message_broker.hpp"
#include "platform/ui/selectable.hpp"
#include "presentation/battle/click_combat_unit_signal.hpp"
#include "ui/elements/ui_list_builder.hpp"
#include "ui/widgets/local_command.hpp"
#include "ui/widgets/set_shown.hpp"
#include "ui/widgets/ui_icon_item.hpp"

namespace UI {

namespace {

// The unit whose step it is; nullptr when the index names none of the party.
UnitEntity* StepUnitOf(const PlayerEntity& player) {
    if (!player.hasCombatUnits() || !player.combatUnits()->Units || !player.hasStepUnit()) {
        return nullptr;
    }
    const auto& units = *player.combatUnits()->Units;
    const std::int32_t index = player.stepUnit()->Index;
    // The sign is tested before the cast, because -1 as size_t would be a huge number. With three
    // units, 0 to 2 name a unit, while -1 and 3 give nullptr.
    return index >= 0 && static_cast<std::size_t>(index) < units.size()
               ? units[static_cast<std::size_t>(index)]
               : nullptr;
}

}  // namespace

UIAbilityList::UIAbilityList() {
    AddMessageHandler("ChooseAttack", [this] { ChooseAttack(); });
    AddMessageHandler("ChooseDef", [this] { ChooseDef(); });
    AddMessageHandler("ChooseAbility", [this](const std::any& argument) {
        // The pointer form of any_cast gives null instead of throwing, so a message whose argument
        // is not exactly an int is ignored.
        if (const int* index = std::any_cast<int>(&argument)) {
            ChooseAbility(*index);
        }
    });
}

UIAbilityList::~UIAbilityList() = default;

void UIAbilityList::Construct(Contexts& contexts, rx::MessageBroker& broker,
                              const l10n::LocalisationTable& texts) {
    _contexts = &contexts;
    _texts = &texts;
    _abilityIndex = AttackIndex;
    // Both observers share this matcher, so the bar's step begins when all three conditions hold
    // and ends when one of them is lost.
    const ecs::Matcher stepMatcher = PlayerMatcher::AllOf(
        {PlayerMatcher::Local(), PlayerMatcher::CombatStep(), PlayerMatcher::StepUnit()});
    _stepObserver =
        Common::GroupObserverExtensions::CreateUpdateObserver(contexts.player(), stepMatcher);
    _stepObserver->Subscribe([this](PlayerEntity* player) { OnStepUnit(player); }, lifetime());
    _stepEndObserver =
        Common::GroupObserverExtensions::CreateRemoveObserver(contexts.player(), stepMatcher);
    _stepEndObserver->Subscribe([this](PlayerEntity*) { SetShown(_chooseLabelView, false); },
                                lifetime());
    _targets = broker.Receive<View::Signals::ClickCombatUnitSignal>(
        [this](const View::Signals::ClickCombatUnitSignal& signal) {
            HandleTarget(signal.Target);
        });
}

// The subscriptions capture `this`, so they are dropped here, before the component goes away.
void UIAbilityList::OnDestroy() {
    _targets.Dispose();
    _stepObserver.reset();
    _stepEndObserver.reset();
}

void UIAbilityList::OnStepUnit(PlayerEntity* player) {
    // Reset ahead of the checks, so a choice made for the previous unit never carries over: index
    // 2 would mean another ability, or none, for the next one.
    _abilityIndex = AttackIndex;
    if (player == nullptr || !player->isEnabled()) {
        return;
    }
    const UnitEntity* unit = StepUnitOf(*player);
    // Without a step unit the list is updated with no abilities, which removes the previous unit's
    // items from view.
    const std::vector<const ActiveAbility*> abilities =
        unit != nullptr ? ActiveAbility::Of(*unit) : std::vector<const ActiveAbility*>{};
    if (UIListBuilder* list = _listBuilder.get()) {
        list->UpdateList<UIIconItem, const ActiveAbility*>(
            abilities, [this](int index, UIIconItem& item, const ActiveAbility* ability) {
                const std::string name =
                    _texts != nullptr ? ability->ViewName(*_texts).value_or("") : "";
                item.Setup(ability->Icon(), name, static_cast<const ui::Sprite*>(nullptr));
                if (auto* button = item.gameObject().GetComponent<ui::Button>()) {
                    // Captures the position by value; it is the same number that HandleTarget
                    // later puts into the command.
                    button->onClick.AddListener([this, index] { _abilityIndex = index; });
                }
            });
    }
    SetShown(_chooseLabelView, true);
}

engine::GameObject* UIAbilityList::CurrentItem() const {
    if (_abilityIndex == AttackIndex) {
        return _attackItem.get();
    }
    const UIListBuilder* list = _listBuilder.get();
    // ChooseAbility stores its index unchecked, so it may lie outside the list. The result is then
    // nullptr, and Update leaves the selector where it is.
    if (list == nullptr || _abilityIndex < 0 ||
        static_cast<std::size_t>(_abilityIndex) >= list->Items().size()) {
        return nullptr;
    }
    return list->Items()[static_cast<std::size_t>(_abilityIndex)].get();
}

void UIAbilityList::Update() {
    engine::GameObject* selector = _selector.get();
    const engine::GameObject* current = CurrentItem();
    if (selector != nullptr && current != nullptr) {
        // Copied each frame, so the selector follows an item that moves as well as a new choice.
        selector->transform().SetPosition(current->transform().position());
    }
}

void UIAbilityList::ChooseAttack() {
    _abilityIndex = AttackIndex;
}

void UIAbilityList::ChooseAbility(int index) {
    _abilityIndex = index;
}

// Leaves the chosen index alone: a tap on a unit afterwards still uses the attack or ability
// picked before.
void UIAbilityList::ChooseDef() {
    if (_contexts == nullptr) {
        return;
    }
    CreateLocalCommand(*_contexts, [](CommandEntity& command) { command.isEnableDefence(true); });
}

void UIAbilityList::HandleTarget(UnitEntity* target) {
    PlayerEntity* player = _contexts != nullptr ? _contexts->player().localEntity() : nullptr;
    if (target == nullptr || !target->isEnabled() || !target->hasCombatIndex() ||
        player == nullptr) {
        return;
    }
    const std::int32_t targetIndex = target->combatIndex()->Value;
    bool own = false;
    if (player->hasCombatUnits() && player->combatUnits()->Units) {
        const auto& units = *player->combatUnits()->Units;
        // Ownership is decided by identity, by looking for this very entity among the local
        // player's units.
        own = std::find(units.begin(), units.end(), target) != units.end();
    }
    // An ability may go to either side, so the command names the side along with the index.
    // Ability 0 on an enemy with combat index 2 is sent as (enemy player, 0, 2), and on an own
    // unit with that index as (local player, 0, 2). If no side can be found, nothing is sent.
    if (_abilityIndex >= 0) {
        const GameEntity* game = _contexts->game().localEntity();
        PlayerEntity* side =
            own ? player
                : (game != nullptr && game->hasCombat() ? game->GetEnemyPlayer(player) : nullptr);
        if (side == nullptr) {
            return;
        }
        const int ability = _abilityIndex;
        CreateLocalCommand(*_contexts, [&](CommandEntity& command) {
            command.AddActivateAbility(side, ability, targetIndex);
        });
        return;
    }
    // The attack command carries an index but no side, so a tap on an own unit has to be dropped
    // here; its index alone would not tell it from an enemy's.
    if (!own) {
        CreateLocalCommand(*_contexts,
                           [&](CommandEntity& command) { command.AddAttackTarget(targetIndex); });
    }
}

void UIAbilityList::Fields(engine::FieldVisitor& visit) {
    visit("_chooseLabelView", _chooseLabelView);
    visit("_listBuilder", _listBuilder);
    visit("_attackItem", _attackItem);
    visit("_selector", _selector);
}

}  // namespace UI
