#pragma once

#include <cstdint>
#include <memory>

#include "frame/time_text.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/event.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"
#include "services/provide_ad_type.hpp"

class Contexts;
class LootItem;

namespace engine {
class Engine;
}
namespace Storage {
class ILocalClock;
}
namespace ui {
class Text;
}

namespace Ads {

class IAdItemsManager;
class RewardedAdItem;

// The free-loot button: watching its rewarded ad takes the configured loot, then the button
// waits out the use's cooldown, counted from the reward time kept on the local player (and so
// in the save); a reward time after now (the clock set back since) moves to now, so a clock set
// back waits one cooldown at most. It is recomputed each frame once the local player has its reward
// times, also while its object is switched off: buttons of one use share its entry, so one hidden
// while another is watched must not keep offering the ad.
class UIAdRewardLootItem : public engine::Component {
public:
    UIAdRewardLootItem();

    using ConstructDeps = di::Deps<Contexts, IAdItemsManager, engine::Engine, Storage::ILocalClock>;
    void Construct(Contexts& contexts, IAdItemsManager& adItemsManager, engine::Engine& engine,
                   Storage::ILocalClock& clock);

    // Bound to the button: shows the ad when the button is available.
    void OnClick();
    void OnReward(RewardedAdItem& sender);

    bool IsAvailable() const { return _isAvailable; }

    void Fields(engine::FieldVisitor& visit) override;

    const LootItem* _item = nullptr;
    ProvideAdType _adType = ProvideAdType::RewardItem;
    engine::WeakRef<engine::GameObject> _defaultView;
    engine::WeakRef<ui::Text> _timerText;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Refresh();

    Contexts* _contexts = nullptr;
    IAdItemsManager* _adItemsManager = nullptr;
    engine::Engine* _engine = nullptr;
    Storage::ILocalClock* _clock = nullptr;
    std::shared_ptr<RewardedAdItem> _adItem;
    ecs::Subscription _rewardSubscription;
    bool _isAvailable = false;
    std::uint64_t _hiddenRefresh = 0;
    Core::Types::KeptClockText _clockText;
};

}  // namespace Ads
