/*
 * Drives the tutorial overlay from graph actions: dialogs, highlights, marks and waiting for
 * clicks, plus pausing time and locking the input handler. Overlay actions fetch the overlay
 * through the locator each time they need it, because it can be absent. Those that wait for a
 * click subscribe to an overlay event, end from its callback and unsubscribe in OnStop, with a
 * subscription id of 0 meaning none.
 */
#include "tutorial/overlay_tasks.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/graph/parameters.hpp"
#include "platform/l10n/localisation_table.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_driver.hpp"
#include "tutorial/ui_tutorial.hpp"
#include "tutorial/ui_tutorial_locator.hpp"
#include "ui/input/ui_input_handler.hpp"

namespace Tutorial {

UITutorial* OverlayAction::Overlay() const {
    return _locator != nullptr ? _locator->Get() : nullptr;
}

void ShowDialogAction::Construct(UITutorialLocator& locator, l10n::LocalisationTable& texts) {
    OverlayAction::Construct(locator);
    _texts = &texts;
}

void ShowDialogAction::ReadParameters(graph::Parameters& params) {
    params.Read("TextId", TextId);
    params.Read("ViewType", ViewType,
                {{"RightBottom", DialogViewType::RightBottom},
                 {"LeftBottom", DialogViewType::LeftBottom},
                 {"TopRight", DialogViewType::TopRight},
                 {"TopLeft", DialogViewType::TopLeft}});
    params.Read("WaitForClick", WaitForClick);
    params.Read("CloseAfterEnd", CloseAfterEnd);
    params.Read("WaitForEnd", WaitForEnd);
    params.Read("Duration", Duration);
    params.Read("EnableBackground", EnableBackground);
}

void ShowDialogAction::OnExecute() {
    UITutorial* overlay = Overlay();
    if (overlay == nullptr) {
        EndAction(false);
        return;
    }
    const std::string text = _texts != nullptr ? _texts->GetText(TextId).value_or("") : "";
    overlay->ShowText(text, ViewType, EnableBackground);
    // With WaitForEnd the handler stays off while Duration runs, and OnUpdate turns it on
    // afterwards. If neither wait is set, the action ends right below.
    overlay->SetHandlerActiveState(WaitForClick && !WaitForEnd);
    if (WaitForClick && !WaitForEnd) {
        WaitForTap();
    } else if (!WaitForClick && !WaitForEnd) {
        EndAction(true);
    }
}

void ShowDialogAction::OnUpdate() {
    // With WaitForEnd and a Duration of 2, updates at 1.9 seconds return here; from 2 on the
    // action ends or starts to wait for a tap.
    if (!WaitForEnd || elapsedTime() < Duration) {
        return;
    }
    if (!WaitForClick) {
        // The zero check makes the subscription happen once; without it each later update would
        // add another callback.
        EndAction(true);
    } else if (_subscription == 0) {
        if (UITutorial* overlay = Overlay()) {
            overlay->SetHandlerActiveState(true);
        }
        WaitForTap();
    }
}

void ShowDialogAction::WaitForTap() {
    if (UITutorial* overlay = Overlay()) {
        _subscription = overlay->OnClick.Subscribe([this] { EndAction(true); });
    }
}

void ShowDialogAction::OnStop() {
    UITutorial* overlay = Overlay();
    if (overlay != nullptr && _subscription != 0) {
        overlay->OnClick.Unsubscribe(_subscription);
    }
    // Cleared so that a second run of this action can subscribe again in OnUpdate.
    _subscription = 0;
    if (overlay != nullptr && CloseAfterEnd) {
        overlay->Close();
    }
}

void RectTargetAction::ReadParameters(graph::Parameters& params) {
    params.Read("Target", Target);
}

void CloseDialogAction::OnExecute() {
    // A missing overlay leaves nothing to close and counts as success, whereas ShowDialogAction
    // and WaitForClickTarget end with false.
    if (UITutorial* overlay = Overlay()) {
        overlay->Close();
    }
    EndAction(true);
}

void HighlightTarget::OnExecute() {
    if (UITutorial* overlay = Overlay()) {
        overlay->Highlight(Target.Value().get());
    }
    EndAction(true);
}

void DisableHighlight::OnExecute() {
    if (UITutorial* overlay = Overlay()) {
        overlay->DisableHighlight();
    }
    EndAction(true);
}

void MarkTarget::OnExecute() {
    if (UITutorial* overlay = Overlay()) {
        overlay->MarkTarget(Target.Value().get(), false);
    }
    EndAction(true);
}

void UnMarkTarget::OnExecute() {
    if (UITutorial* overlay = Overlay()) {
        overlay->UnmarkTarget();
    }
    EndAction(true);
}

void WaitForClickTarget::Construct(UITutorialLocator& locator, engine::Engine& engine) {
    OverlayAction::Construct(locator);
    _engine = &engine;
}

void WaitForClickTarget::OnExecute() {
    UITutorial* overlay = Overlay();
    if (overlay == nullptr) {
        EndAction(false);
        return;
    }
    ui::RectTransform* target = Target.Value().get();
    _engine->log().Info("WaitForClickTarget: " + (target != nullptr
                                                      ? ui::UiDriver::PathOf(target->gameObject())
                                                      : std::string("null")));
    // Subscribed before the target is marked, so the click is already listened for once the mark
    // is up. The callback asks for the overlay again instead of capturing the pointer, which might
    // no longer be valid by then.
    _subscription = overlay->OnClickMarkedItem.Subscribe([this] {
        if (UITutorial* marked = Overlay()) {
            marked->UnmarkTarget();
        }
        EndAction(true);
    });
    overlay->MarkTarget(target, true);
}

void WaitForClickTarget::OnStop() {
    UITutorial* overlay = Overlay();
    if (overlay != nullptr && _subscription != 0) {
        // The callback captures this action, so it must not stay subscribed after the action has
        // stopped.
        overlay->OnClickMarkedItem.Unsubscribe(_subscription);
    }
    _subscription = 0;
}

void TogglePauseGame::ReadParameters(graph::Parameters& params) {
    params.Read("PauseState", PauseState);
}

void TogglePauseGame::OnExecute() {
    // Resuming sets the scale to 1, whatever it was before the pause.
    _engine->time().SetTimeScale(PauseState ? 0.0F : 1.0F);
    EndAction(true);
}

void ToggleLockCamera::ReadParameters(graph::Parameters& params) {
    params.Read("State", State);
}

void ToggleLockCamera::OnExecute() {
    for (UI::UIInputHandler* handler : _engine->FindObjectsOfType<UI::UIInputHandler>(true)) {
        if (State) {
            handler->Lock();
        } else {
            handler->Unlock();
        }
        // Only the first handler found is switched; with none, the action still ends successfully.
        break;
    }
    EndAction(true);
}

}  // namespace Tutorial
