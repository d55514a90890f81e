/*
 * Shows the player's ranks as a ladder of reward rungs, with a line that climbs it step by step.
 * Construct observes the local player, OnPlayer registers the listeners, and rank or reward
 * changes lead to UpdateList, which lays out the rungs and restarts the climb if the panel is
 * visible. _lastAnimatedRank remembers how far the line has come, so a new climb covers only the
 * remaining steps. Claiming a reward only creates a command.
 */
#include "ui/rank/ui_player.hpp"

#include <algorithm>

#include "frame/group_observer_extensions.hpp"
#include "gen/command.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/tween/sequence.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/elements/element_instantiation.hpp"
#include "ui/rank/ui_player_rank_reward_item.hpp"

namespace UI {

namespace {

float HeightOf(const engine::GameObject* object) {
    const auto* rect = object != nullptr ? object->GetComponent<ui::RectTransform>() : nullptr;
    // A template is in no running scene: its own size is all there is to read.
    return rect != nullptr ? rect->sizeDelta.y : 0;
}

}  // namespace

UIPlayer::UIPlayer() {
    AddMessageHandler("OnOpen", [this] { OnOpen(); });
}

UIPlayer::~UIPlayer() = default;

void UIPlayer::Construct(Contexts& contexts, di::Container& container,
                         tween::TweenManager& tweens) {
    _contexts = &contexts;
    _container = &container;
    _tweens = &tweens;
    _observer = Common::GroupObserverExtensions::CreateUpdateObserver(contexts.player(),
                                                                      PlayerMatcher::Local());
    _observer->Subscribe([this](PlayerEntity* player) { OnPlayer(player); }, lifetime());
}

void UIPlayer::OnDestroy() {
    // The sequence's callbacks capture this, so it has to stop before the object goes.
    StopSequence();
    _observer.reset();
    // The creation index check makes sure listeners are removed only from a player they were added
    // to.
    if (_player != nullptr && _player->isEnabled() &&
        _registered.contains(_player->creationIndex())) {
        _player->RemoveRankRewardsListener(this);
        _player->RemoveRankRewardsRemovedListener(this);
        _player->RemovePlayerRankListener(this);
    }
}

void UIPlayer::OnPlayer(PlayerEntity* player) {
    if (!player->isEnabled() || !player->isLocal()) {
        return;
    }
    _player = player;
    // Once per player: a load clears the players and makes new ones, which need listeners of
    // their own.
    if (_registered.insert(player->creationIndex()).second) {
        player->AddRankRewardsListener(this);
        player->AddRankRewardsRemovedListener(this);
        player->AddPlayerRankListener(this);
    }
    // A player with neither component yet has nothing to draw; the listeners bring the first
    // update.
    if (player->hasRankRewards() || player->hasRank()) {
        UpdateList();
    }
}

void UIPlayer::OnRankRewards(PlayerEntity*, const std::set<int32_t>&, int32_t) {
    UpdateList();
}

void UIPlayer::OnRankRewardsRemoved(PlayerEntity*) {
    UpdateList();
}

void UIPlayer::OnRank(PlayerEntity*, int32_t) {
    UpdateList();
}

float UIPlayer::RungHeight() const {
    return HeightOf(_itemTemplate);
}

void UIPlayer::UpdateList() {
    PlayerEntity* player = _contexts->player().localEntity();
    if (player == nullptr || !player->hasRank() || _itemTemplate == nullptr) {
        return;
    }
    const int rank = player->rank()->Value;
    const float h = RungHeight();
    ui::RectTransform* content = _parentRect.get();
    if (content != nullptr) {
        const float viewport = _scrollRoot.get() != nullptr ? _scrollRoot.get()->size().y : 0;
        // One row more than the rank, but never less than the viewport: with rank 4 and rungs 100
        // high the content needs 500, and a viewport of 800 makes it 800.
        content->sizeDelta.y = std::max(viewport, h * static_cast<float>(rank + 1));
    }
    bool waiting = false;
    for (int i = 0; i < rank; ++i) {
        // Rungs are made on demand and reused later. As i rises by one, it equals the size exactly
        // when the next rung is missing.
        if (static_cast<std::size_t>(i) == _items.size()) {
            engine::GameObject& copy =
                InstantiateElement(*_container, *_itemTemplate,
                                   content != nullptr ? content->transform() : transform());
            // The entry is added even when the copy lacks the component, so positions stay aligned
            // and the copy is not made again on the next update.
            _items.push_back(copy.GetComponent<UIPlayerRankRewardItem>());
        }
        UIPlayerRankRewardItem* rung = _items[static_cast<std::size_t>(i)];
        if (rung == nullptr) {
            continue;
        }
        // Items run from the top down: with rank 4, item 0 gets r = 3 and item 3 gets r = 0.
        const int r = rank - 1 - i;
        auto state = UIPlayerRankRewardItem::State::Disabled;
        // The topmost rung stays Disabled. With rank 4, rungs 0 to 2 are checked against reward
        // ranks 1 to 3, since rungs count from 0 and rewards from 1.
        if (r < rank - 1) {
            const bool claimable =
                player->hasRankRewards() && player->rankRewards()->Ranks.contains(r + 1);
            state = claimable ? UIPlayerRankRewardItem::State::NotTaked
                              : UIPlayerRankRewardItem::State::Taked;
        }
        waiting = waiting || state == UIPlayerRankRewardItem::State::NotTaked;
        rung->gameObject().SetActive(true);
        if (auto* rect = rung->GetComponent<ui::RectTransform>()) {
            // Rung 0 sits at height 0 and each later one a rung height further up, keeping the x
            // of the template.
            rect->SetAnchoredPosition({rect->anchoredPosition.x, h * static_cast<float>(r)});
        }
        rung->Setup(this, r, state);
    }
    if (engine::GameObject* marker = _marker.get()) {
        marker->SetActive(waiting);
    }
    // A hidden panel does not use up the climb; OnOpen starts it when the panel is opened.
    if (gameObject().activeInHierarchy()) {
        AnimateRanking();
    }
}

void UIPlayer::OnOpen() {
    AnimateRanking();
}

void UIPlayer::StopSequence() {
    if (_sequence != nullptr) {
        _sequence->Pause();
        _sequence->Kill();
        _sequence.reset();
    }
}

void UIPlayer::AnimateRanking() {
    const PlayerEntity* player = _contexts->player().localEntity();
    if (player == nullptr || !player->hasRank()) {
        return;
    }
    const double now = engine().time().unscaledTime();
    _startTime = now;
    const int rank = player->rank()->Value;
    int target = rank - 1;
    if (player->hasRankRewards() && !player->rankRewards()->Ranks.empty()) {
        // The set is ordered, so this is the lowest waiting reward. With rank 5 and rewards 2 and
        // 3 waiting, the line aims for 2 and not 4.
        target = *player->rankRewards()->Ranks.begin();
    }
    // Two running sequences would both move the line and both advance _lastAnimatedRank.
    StopSequence();
    _animWait = false;
    _sequence = _tweens->CreateSequence();
    if (ui::RectTransform* line = _fillLine.get()) {
        _sequence->SetTarget(*line);
    }
    // Matches the unscaled clock that ClimbStep reads, so a changed time scale affects neither.
    _sequence->SetTimeMode(tween::TimeMode::Unscaled);
    // With target 4 and _lastAnimatedRank 1 there are three steps; when the target is not above
    // it, there are none.
    for (int step = 0; step < target - _lastAnimatedRank; ++step) {
        _sequence->AppendCallback([this] { _animWait = false; });
        _sequence->AppendInterval(_rankAnimDuration);
        _sequence->AppendCallback([this] {
            _startTime = engine().time().unscaledTime();
            _animWait = true;
            // Counted as each step ends, so a climb cut short does not replay its finished steps.
            ++_lastAnimatedRank;
        });
        _sequence->AppendInterval(_rankAnimWaitDuration);
    }
    _sequence->OnUpdate([this] { ClimbStep(); });
    _sequence->OnComplete([this] {
        ClimbStep();
        if (_sequence != nullptr) {
            _sequence->Pause();
        }
        _sequence.reset();
    });
}

void UIPlayer::ClimbStep() {
    // Between steps the line holds its height, because the counter has already moved on to the
    // next step.
    if (_animWait) {
        return;
    }
    ui::RectTransform* line = _fillLine.get();
    if (line == nullptr) {
        return;
    }
    const double elapsed = engine().time().unscaledTime() - _startTime;
    // A duration of 0 or less finishes the step at once and avoids dividing by zero.
    const double t =
        _rankAnimDuration > 0 ? std::clamp(elapsed / _rankAnimDuration, 0.0, 1.0) : 1.0;
    const float h = RungHeight();
    // With rungs 100 high, _lastAnimatedRank 3 and t 0.5, the line is 200 + 50 = 250 high.
    line->sizeDelta.y = h * static_cast<float>(_lastAnimatedRank - 1) + static_cast<float>(t) * h;
}

void UIPlayer::TryTakeReward(int index) {
    PlayerEntity* player = _contexts->player().localEntity();
    if (player == nullptr) {
        return;
    }
    CommandEntity& command = *_contexts->command().CreateEntity();
    command.AddPlayer(player);
    // The index counts rungs from 0 and reward ranks count from 1, so rung 2 asks for reward 3,
    // matching the lookup in UpdateList.
    command.AddTakePlayerRankReward(index + 1);
}

void UIPlayer::Fields(engine::FieldVisitor& visit) {
    visit("_itemTemplate", _itemTemplate);
    visit("_scrollRoot", _scrollRoot);
    visit("_parentRect", _parentRect);
    visit("_fillLine", _fillLine);
    visit("_rankAnimDuration", _rankAnimDuration);
    visit("_rankAnimWaitDuration", _rankAnimWaitDuration);
    visit("_marker", _marker);
}

}  // namespace UI
