#pragma once

#include <functional>

namespace rx {

class CompositeDisposable;

/// Owns one undo action (typically ending a subscription): run once by Dispose() or by the
/// destructor, whichever comes first. Move-only.
class [[nodiscard]] Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::function<void()> dispose) : dispose_(std::move(dispose)) {}
    ~Disposable() { Dispose(); }

    Disposable(Disposable&& other) noexcept;
    Disposable& operator=(Disposable&& other) noexcept;
    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;

    /// Runs the action the first time; later calls do nothing.
    void Dispose();
    bool IsDisposed() const { return !dispose_; }

    /// Hands this to `owner`, so it ends when the owner is disposed or destroyed.
    void AddTo(CompositeDisposable& owner) &&;

private:
    std::function<void()> dispose_;
};

}  // namespace rx
