#pragma once

#include "tavern/tasks/base/unit_entity_action.hpp"
#include "tavern/tasks/worker/contexts_task.hpp"

class Contexts;

namespace Core::Tasks {

// The guest pays at its placement: the placement's revenue grows by its base revenue, or by
// base revenue × (wallet + the ordered item's price) when that sum is positive.
class GuestPay : public ContextsTask<UnitEntityAction> {
protected:
    void OnExecute() override;
};

// The guest reviews its placement: requests placement rank × its own grade in reviews.
class GuestProcessRate : public UnitEntityAction {
protected:
    void OnExecute() override;
};

}  // namespace Core::Tasks
