/*
 * Drives a notice box from messages: a NotifySignal for the box's context fills the texts, stores
 * the callbacks and opens the panel, and a click runs the matching callback and closes it.
 * Construct starts the subscription and OnDestroy ends it. The stored callbacks are shared state
 * between OnNotify and the later click.
 */
#include "ui/notify/ui_notify.hpp"

#include "platform/engine/animator.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/rx/message_broker.hpp"
#include "platform/ui/graphic.hpp"
#include "ui/widgets/panel_animation.hpp"

namespace UI {

namespace {

// Text fields are optional; one that is unset or already gone is skipped.
void Show(const engine::WeakRef<ui::Text>& field, const std::string& text) {
    if (ui::Text* shown = field.get()) {
        shown->SetText(text);
    }
}

}  // namespace

UINotify::UINotify() {
    // Editor-bound buttons reach the box by name, also while it has never been shown.
    AddMessageHandler("ClickSuccess", [this] { ClickSuccess(); });
    AddMessageHandler("ClickCancel", [this] { ClickCancel(); });
}

void UINotify::Construct(rx::MessageBroker& broker) {
    RequireClosingPanel(gameObject(), _root.get(), _animator.get());
    _subscription = broker.Receive<Core::Signals::NotifySignal>(
        [this](const Core::Signals::NotifySignal& signal) {
            // Boxes for different contexts can share one broker, so each drops the signals meant
            // for another.
            if (signal.Context == _listenContext) {
                OnNotify(signal);
            }
        });
}

void UINotify::OnDestroy() {
    // A box that is gone must not be called by later notices.
    _subscription.Dispose();
}

void UINotify::OnNotify(const Core::Signals::NotifySignal& signal) {
    Show(_title, signal.Title);
    Show(_message, signal.ViewText);
    // Copied, because the click comes after the signal's delivery has ended. A newer notice
    // replaces both callbacks, and those of the earlier one are then not called.
    _onSuccess = signal.SuccessCallback;
    _onCancel = signal.CancelCallback;
    if (engine::GameObject* cancel = _cancelButton.get()) {
        cancel->SetActive(static_cast<bool>(signal.CancelCallback));
    }
    Show(_successText, signal.SuccessText);
    Show(_cancelText, signal.CancelText);
    Open();
}

void UINotify::Open() {
    OpenPanel(_root.get(), _animator.get());
}

void UINotify::Close() {
    ClosePanel(_animator.get());
}

void UINotify::ClickSuccess() {
    if (_onSuccess) {
        _onSuccess();
    }
    // Closing does not depend on a callback, so a plain message without one can still be
    // dismissed.
    Close();
}

void UINotify::ClickCancel() {
    if (_onCancel) {
        _onCancel();
    }
    Close();
}

void UINotify::Fields(engine::FieldVisitor& visit) {
    visit("_root", _root);
    visit("_animator", _animator);
    visit("_title", _title);
    visit("_message", _message);
    visit("_successText", _successText);
    visit("_cancelText", _cancelText);
    visit("_cancelButton", _cancelButton);
    visit("_listenContext", _listenContext);
}

}  // namespace UI
