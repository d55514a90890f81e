#include "platform/rx/disposable.hpp"

#include <utility>

#include "platform/rx/composite_disposable.hpp"

namespace rx {

Disposable::Disposable(Disposable&& other) noexcept : dispose_(std::exchange(other.dispose_, {})) {}

Disposable& Disposable::operator=(Disposable&& other) noexcept {
    if (this != &other) {
        Dispose();
        dispose_ = std::exchange(other.dispose_, {});
    }
    return *this;
}

void Disposable::Dispose() {
    // Taken out first, so an action that disposes this again (directly or through its
    // owner) finds nothing left to run.
    std::function<void()> dispose = std::exchange(dispose_, {});
    if (dispose) {
        dispose();
    }
}

void Disposable::AddTo(CompositeDisposable& owner) && {
    owner.Add(std::move(*this));
}

}  // namespace rx
