#pragma once

#include <cstddef>
#include <vector>

#include "platform/rx/disposable.hpp"

namespace rx {

/// Disposables bound to one owner's lifetime: disposed together, in the order added, when
/// Dispose() is called or the owner (holding this as a member) is destroyed.
class CompositeDisposable {
public:
    CompositeDisposable() = default;
    ~CompositeDisposable() { Dispose(); }
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;

    /// Keeps `item`; once this is disposed, an added item is disposed at once.
    void Add(Disposable item);
    void Dispose();
    bool IsDisposed() const { return disposed_; }
    std::size_t Count() const { return items_.size(); }

private:
    std::vector<Disposable> items_;
    bool disposed_ = false;
};

}  // namespace rx
