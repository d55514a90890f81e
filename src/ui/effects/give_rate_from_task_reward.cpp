/*
 * Shows a reviews popup at one scene point when an objective reward that pays reviews is taken.
 * Trigger, filter and amount all come from GiveRateFromTaskSystem, so which takes count and how
 * much they give is decided there and not here.
 */
#include "ui/effects/give_rate_from_task_reward.hpp"

#include "gen/objective.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "progression/objectives/give_rate_from_task_system.hpp"
#include "tavern/providers/i_currency_provider.hpp"
#include "ui/effects/popup_content.hpp"

namespace UI::Effects {

using Objectives::Systems::GiveRateFromTaskSystem;

ecs::Context<CommandEntity>& GiveRateFromTaskReward::GetContext(Contexts& contexts) {
    return contexts.command();
}

std::unique_ptr<ecs::ICollector> GiveRateFromTaskReward::GetTrigger(
    ecs::Context<CommandEntity>& context) {
    return context.CreateCollector(GiveRateFromTaskSystem::TakenReward());
}

bool GiveRateFromTaskReward::Filter(CommandEntity* entity) {
    return GiveRateFromTaskSystem::IsPaidTake(*entity);
}

void GiveRateFromTaskReward::OnSetupItem(UIEntity* uiEntity, CommandEntity* target) {
    // The point is a weak reference: when it is unset or its object is gone, or the popup has no
    // rectangle, the popup keeps the position it already had and still shows its price.
    if (engine::Transform* point = _givePoint.get()) {
        if (uiEntity->hasRect() && uiEntity->rect()->Value.get() != nullptr) {
            uiEntity->rect()->Value.get()->transform().SetPosition(point->position());
        }
    }
    SetPrice(*uiEntity, Icon(currencies().ReviewsCurrencyAsset()),
             Core::Types::CurrencyNumber(GiveRateFromTaskSystem::ReviewsForTake(*target))
                 .ToShortString());
}

void GiveRateFromTaskReward::Fields(engine::FieldVisitor& visit) {
    // The base class has fields of its own to visit; without this call they would be left out for
    // this system.
    CurrencyPopupSystem::Fields(visit);
    visit("_givePoint", _givePoint);
}

}  // namespace UI::Effects
