/*
 * Builds the notice that asks before a dungeon is left, filling in localised texts and the
 * caller's callback; publishing it is left to the caller.
 */
#include "ui/notify/leave_dungeon_notice.hpp"

#include <string>
#include <utility>

#include "platform/l10n/localisation_table.hpp"

namespace UI {

namespace {

// A missing table or key gives an empty text, so the notice is still built.
std::string TextOf(const l10n::LocalisationTable* texts, const char* key) {
    return texts != nullptr ? texts->GetText(key).value_or("") : "";
}

}  // namespace

Core::Signals::NotifySignal LeaveDungeonNotice(const l10n::LocalisationTable* texts,
                                               Core::Signals::NotifyContext context,
                                               std::function<void()> leave) {
    Core::Signals::NotifySignal signal;
    signal.Context = context;
    signal.Title = TextOf(texts, "label.warning");
    signal.ViewText = TextOf(texts, "text.leave_dungeon");
    signal.SuccessText = TextOf(texts, "label.leave");
    signal.CancelText = TextOf(texts, "label.cancel");
    signal.SuccessCallback = std::move(leave);
    // Deliberately a callable that does nothing: UINotify shows the cancel button only when this
    // callback is set.
    signal.CancelCallback = [] {};
    return signal;
}

}  // namespace UI
