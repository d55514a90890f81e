#pragma once

#include <memory>
#include <set>
#include <vector>

#include "frame/group_update_observer.hpp"
#include "gen/contexts.hpp"
#include "gen/player.hpp"
#include "platform/di/container.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"

namespace tween {
class Sequence;
class TweenManager;
}  // namespace tween

namespace ui {
class RectTransform;
}

namespace UI {

class UIPlayerRankRewardItem;

// The rank ladder: a rung for every reached rank, highest first, each with its reward's
// state, a marker while a reward waits, and a fill line that climbs the ranks not climbed yet
// each time the ladder opens (on unscaled time, so it plays while the game is paused).
class UIPlayer : public engine::Component,
                 public IRankRewardsListener,
                 public IRankRewardsRemovedListener,
                 public IPlayerRankListener {
public:
    UIPlayer();
    ~UIPlayer() override;

    using ConstructDeps = di::Deps<Contexts, di::Container, tween::TweenManager>;
    void Construct(Contexts& contexts, di::Container& container, tween::TweenManager& tweens);

    void OnPlayer(PlayerEntity* player);
    void OnRankRewards(PlayerEntity* entity, const std::set<int32_t>& ranks,
                       int32_t lastRank) override;
    void OnRankRewardsRemoved(PlayerEntity* entity) override;
    void OnRank(PlayerEntity* entity, int32_t value) override;
    void UpdateList();
    void AnimateRanking();
    void OnOpen();
    void TryTakeReward(int index);

    const std::vector<UIPlayerRankRewardItem*>& Items() const { return _items; }

    void Fields(engine::FieldVisitor& visit) override;

    engine::GameObject* _itemTemplate = nullptr;
    engine::WeakRef<ui::RectTransform> _scrollRoot;
    engine::WeakRef<ui::RectTransform> _parentRect;
    engine::WeakRef<ui::RectTransform> _fillLine;
    float _rankAnimDuration = 0.3F;
    float _rankAnimWaitDuration = 0.1F;
    engine::WeakRef<engine::GameObject> _marker;

protected:
    void OnDestroy() override;

private:
    float RungHeight() const;
    void StopSequence();
    void ClimbStep();

    Contexts* _contexts = nullptr;
    di::Container* _container = nullptr;
    tween::TweenManager* _tweens = nullptr;
    std::unique_ptr<Common::GroupUpdateObserver<PlayerEntity>> _observer;
    // The players listened to, by creation index: a player rebuilt by a load is a new one.
    std::set<int> _registered;
    PlayerEntity* _player = nullptr;
    std::vector<UIPlayerRankRewardItem*> _items;
    double _startTime = 0;
    int _lastAnimatedRank = 1;
    bool _animWait = false;
    std::shared_ptr<tween::Sequence> _sequence;
};

}  // namespace UI
