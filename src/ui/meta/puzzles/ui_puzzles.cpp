/*
 * Lists the player's puzzle stacks and turns a tap on one into either a merge command or a warning
 * notice. Tiles send "ChooseItem" to this object; the handler unpacks the element and passes it to
 * ChooseItem, which compares the stack's count with the configured number. The merge itself is not
 * done here: the command entity carries the player and the piece to whatever handles it.
 */
#include "ui/meta/puzzles/ui_puzzles.hpp"

#include <string>

#include "frame/notify_signal.hpp"
#include "gen/command.hpp"
#include "gen/player.hpp"
#include "platform/l10n/localisation_table.hpp"
#include "platform/rx/message_broker.hpp"
#include "tavern/core_config.hpp"
#include "ui/meta/meta_elements.hpp"
#include "ui/meta/meta_texts.hpp"

namespace UI {

UIPuzzles::UIPuzzles() {
    AddMessageHandler("ChooseItem", [this](const std::any& argument) {
        if (auto* element = ChosenElement<InventoryEntity>(argument)) {
            ChooseItem(*element);
        }
    });
}

void UIPuzzles::Construct(Contexts& contexts, di::Container& container,
                          const Core::Scriptables::CoreConfig& coreConfig,
                          rx::MessageBroker& broker, const l10n::LocalisationTable& texts) {
    _coreConfig = &coreConfig;
    _broker = &broker;
    _texts = &texts;
    // Comes after the assignments so that the config, broker and texts are ready for whatever the
    // base call sets going.
    UIElementMonoSystem::Construct(contexts, container);
}

ecs::Group<InventoryEntity>& UIPuzzles::Group() {
    return contexts().inventory().GetGroup(
        InventoryMatcher::AllOf({InventoryMatcher::Player(), InventoryMatcher::PuzzleItem(),
                                 InventoryMatcher::PrimaryItem()}));
}

// The group matches on the PuzzleItem component being present, but its Target may still be null;
// such stacks name no card and get no tile.
bool UIPuzzles::Filter(InventoryEntity* entity) {
    return entity->hasPuzzleItem() && entity->puzzleItem()->Target != nullptr;
}

void UIPuzzles::ChooseItem(UIEntityLinkedElement<InventoryEntity>& element) {
    InventoryEntity* piece = element.TargetEntity();
    // The tile can outlive its stack, so a tap may find no target or a disabled one. A null config
    // means Construct has not run.
    if (piece == nullptr || !piece->isEnabled() || _coreConfig == nullptr) {
        return;
    }
    const std::int32_t needed = _coreConfig->MergePuzzleNum();
    // If 10 pieces were needed, stacks of 10 or 12 would send the command, while 9, or no count at
    // all, would lead to the notice.
    if (piece->hasCount() && piece->count()->Value >= needed) {
        CommandEntity& command = *contexts().command().CreateEntity();
        command.AddPlayer(contexts().player().localEntity());
        command.AddMergePuzzleCard(piece);
        return;
    }
    Core::Signals::NotifySignal notice;
    notice.Context = Core::Signals::NotifyContext::Main;
    notice.Title = MetaTexts::Text(*_texts, "label.warning");
    notice.ViewText = MetaTexts::ReplaceTag(MetaTexts::Text(*_texts, "text.few_puzzles"), "<NUM>",
                                            std::to_string(needed));
    notice.SuccessText = "Done";
    _broker->Publish(notice);
}

}  // namespace UI
