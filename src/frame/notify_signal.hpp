#pragma once

#include <functional>
#include <string>

#include "frame/notify_context.hpp"

namespace Core::Signals {

// A request to show the modal notice, published under this type. Only the host whose context
// matches shows it; without CancelCallback it shows no cancel button.
struct NotifySignal {
    NotifyContext Context = NotifyContext::Main;
    std::string Title;
    std::string ViewText;
    std::string SuccessText;
    std::string CancelText;
    std::function<void()> SuccessCallback;
    std::function<void()> CancelCallback;
};

}  // namespace Core::Signals
