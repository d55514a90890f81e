/*
 * Raises an ad item's ending events so that the completion event follows even when a handler
 * throws.
 */
#include "services/ads/ad_item_base.hpp"

#include <exception>

namespace Ads {

AdItemBase::AdItemBase(IAdItemsManager& manager, ProvideAdType adType)
    : _manager(&manager), _adType(adType) {}

void AdItemBase::RaiseClose() {
    Ended(OnClose);
}

void AdItemBase::RaiseFail() {
    Ended(OnFail);
}

void AdItemBase::Ended(ecs::Event<AdItemBase&>& event) {
    // Keeps the item alive while handlers drop their hold on it.
    const std::shared_ptr<AdItemBase> self = shared_from_this();
    // The exception is held back here, because letting it unwind at once would skip OnAnyComplete.
    std::exception_ptr failure;
    try {
        event.Dispatch(*this);
    } catch (...) {
        failure = std::current_exception();
    }
    OnAnyComplete.Dispatch(*this);
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace Ads
