#pragma once

#include <functional>

#include "frame/notify_context.hpp"
#include "frame/notify_signal.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"
#include "platform/rx/disposable.hpp"
#include "platform/rx/message_broker.hpp"

namespace engine {
class Animator;
}

namespace rx {
class MessageBroker;
}

namespace ui {
class Text;
}

namespace UI {

// The modal notice box of one NotifyContext: shows every NotifySignal of its context with its
// texts and callbacks, the cancel button only when there is a cancel callback. It listens for
// as long as the box exists.
class UINotify : public engine::Component {
public:
    UINotify();

    using ConstructDeps = di::Deps<rx::MessageBroker>;
    void Construct(rx::MessageBroker& broker);

    void OnNotify(const Core::Signals::NotifySignal& signal);
    void Open();
    void Close();
    void ClickSuccess();
    void ClickCancel();

    void Fields(engine::FieldVisitor& visit) override;

    engine::WeakRef<engine::GameObject> _root;
    engine::WeakRef<engine::Animator> _animator;
    engine::WeakRef<ui::Text> _title;
    engine::WeakRef<ui::Text> _message;
    engine::WeakRef<ui::Text> _successText;
    engine::WeakRef<ui::Text> _cancelText;
    engine::WeakRef<engine::GameObject> _cancelButton;
    Core::Signals::NotifyContext _listenContext = Core::Signals::NotifyContext::Main;

protected:
    void OnDestroy() override;

private:
    std::function<void()> _onSuccess;
    std::function<void()> _onCancel;
    rx::Disposable _subscription;
};

}  // namespace UI
