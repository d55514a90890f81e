#pragma once

#include "platform/graph/action_task.hpp"
#include "platform/graph/condition_task.hpp"

namespace Tutorial {

// The bases of every tutorial task. Each task states the services it needs (`ConstructDeps`)
// and is filled from the container when its graph initialises it; none reports an
// initialisation error of its own unless it says so.
class TutorialActionBase : public graph::ActionTask {};
class TutorialCondActionBase : public graph::ConditionTask {};

}  // namespace Tutorial
