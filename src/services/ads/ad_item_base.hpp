#pragma once

#include <memory>

#include "platform/ecs/event.hpp"
#include "services/provide_ad_type.hpp"

namespace Ads {

class IAdItemsManager;

// An ad request handle held by a panel: it subscribes to the events and calls Show. Made by
// the ads service, always owned by a std::shared_ptr. The service raises the events through
// the Raise calls, on the main thread; every close and every failure is followed by
// OnAnyComplete, once the event's own handlers have run.
class AdItemBase : public std::enable_shared_from_this<AdItemBase> {
public:
    AdItemBase(IAdItemsManager& manager, ProvideAdType adType);
    virtual ~AdItemBase() = default;
    AdItemBase(const AdItemBase&) = delete;
    AdItemBase& operator=(const AdItemBase&) = delete;

    IAdItemsManager& Manager() const { return *_manager; }
    ProvideAdType AdType() const { return _adType; }

    virtual void Show() = 0;

    void RaiseClose();
    void RaiseSuccess() { OnSuccess.Dispatch(*this); }
    void RaiseFail();

    ecs::Event<AdItemBase&> OnClick;
    ecs::Event<AdItemBase&> OnClose;
    ecs::Event<AdItemBase&> OnSuccess;
    ecs::Event<AdItemBase&> OnFail;
    ecs::Event<AdItemBase&> OnAnyComplete;

private:
    // Raises OnAnyComplete even when a handler of the ending event failed, then passes the
    // failure on.
    void Ended(ecs::Event<AdItemBase&>& event);

    IAdItemsManager* _manager;
    ProvideAdType _adType;
};

}  // namespace Ads
