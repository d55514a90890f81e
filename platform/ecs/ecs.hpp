#pragma once

// The whole ECS layer in one include.
#include "platform/ecs/collector.hpp"
#include "platform/ecs/component.hpp"
#include "platform/ecs/context.hpp"
#include "platform/ecs/context_base.hpp"
#include "platform/ecs/entity.hpp"
#include "platform/ecs/entity_index.hpp"
#include "platform/ecs/errors.hpp"
#include "platform/ecs/event.hpp"
#include "platform/ecs/group.hpp"
#include "platform/ecs/matcher.hpp"
#include "platform/ecs/ordered_set.hpp"
#include "platform/ecs/primary_entity_index.hpp"
#include "platform/ecs/reactive_system.hpp"
#include "platform/ecs/system.hpp"
#include "platform/ecs/systems.hpp"
