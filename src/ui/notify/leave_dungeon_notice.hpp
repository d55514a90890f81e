#pragma once

#include <functional>

#include "frame/notify_context.hpp"
#include "frame/notify_signal.hpp"

namespace l10n {
class LocalisationTable;
}

namespace UI {

// The warning that asks before a run is left, from the map or from a battle alike: its
// success sends `leave`, its cancel does nothing.
Core::Signals::NotifySignal LeaveDungeonNotice(const l10n::LocalisationTable* texts,
                                               Core::Signals::NotifyContext context,
                                               std::function<void()> leave);

}  // namespace UI
