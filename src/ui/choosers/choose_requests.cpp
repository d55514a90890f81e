/*
 * Carries a chooser's request and its answer between scene objects through ExecuteEvents, so
 * neither side needs the other's concrete type.
 */
#include "ui/choosers/choose_requests.hpp"

#include "platform/ui/execute_events.hpp"
#include "ui/choosers/i_request_choose_item_reciever.hpp"
#include "ui/choosers/i_request_choose_item_target.hpp"

namespace UI {

bool RequestChooseItem(engine::GameObject* chooser, const ChooseItemFilterParams& filterParams,
                       engine::GameObject* requester) {
    return ui::ExecuteEvents::Execute<IRequestChooseItemTarget>(
        chooser, [&](IRequestChooseItemTarget& target) {
            // The target takes the parameters by value, so a component that edits them does not
            // alter what the next one receives.
            target.OnRequestChooseItem(filterParams, requester);
        });
}

bool AnswerChooseItem(engine::GameObject* requester, InventoryEntity* item) {
    return ui::ExecuteEvents::Execute<IRequestChooseItemReciever>(
        requester, [&](IRequestChooseItemReciever& reciever) { reciever.OnChooseItem(item); });
}

}  // namespace UI
