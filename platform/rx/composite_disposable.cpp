#include "platform/rx/composite_disposable.hpp"

#include <utility>

namespace rx {

void CompositeDisposable::Add(Disposable item) {
    if (disposed_) {
        item.Dispose();
        return;
    }
    items_.push_back(std::move(item));
}

void CompositeDisposable::Dispose() {
    disposed_ = true;
    // Moved out first: an item's action may add to or dispose this composite.
    std::vector<Disposable> items = std::exchange(items_, {});
    for (Disposable& item : items) {
        item.Dispose();
    }
}

}  // namespace rx
