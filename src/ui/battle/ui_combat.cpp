/*
 * Answers the leave button by publishing a notice that carries a callback; the leave command is
 * created only when that callback runs, not by the click.
 */
#include "ui/battle/ui_combat.hpp"

#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "platform/rx/message_broker.hpp"
#include "ui/notify/leave_dungeon_notice.hpp"
#include "ui/widgets/local_command.hpp"

namespace UI {

UICombat::UICombat() {
    AddMessageHandler("ClickLeave", [this] { ClickLeave(); });
}

void UICombat::Construct(Contexts& contexts, rx::MessageBroker& broker,
                         const l10n::LocalisationTable& texts) {
    _contexts = &contexts;
    _broker = &broker;
    _texts = &texts;
}

void UICombat::ClickLeave() {
    // Construct sets all three pointers together, so this check also covers _contexts, which the
    // callback uses later.
    if (_broker == nullptr) {
        return;
    }
    _broker->Publish(LeaveDungeonNotice(_texts, Core::Signals::NotifyContext::Combat, [this] {
        CreateLocalCommand(*_contexts,
                           [](CommandEntity& command) { command.isLeaveDungeon(true); });
    }));
}

}  // namespace UI
