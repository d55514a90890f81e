#pragma once

#include "platform/engine/component.hpp"

namespace UI {

// Marks the gameplay interface's root; it has no behaviour of its own.
class UIGameplay : public engine::Component {};

}  // namespace UI
