#include "platform/tween/tween_manager.hpp"

#include <algorithm>
#include <exception>

#include "platform/engine/engine.hpp"

namespace tween {

TweenManager::TweenManager(engine::Engine& engine)
    : engine_(engine), runtime_(std::make_shared<detail::Runtime>()) {
    runtime_->time = &engine.time();
    runtime_->log = &engine.log();
    hook_ = engine.hooks().Add(engine::FramePoint::AdvanceTweens, [this] { Update(); });
}

TweenManager::~TweenManager() {
    engine_.hooks().Remove(hook_);
    for (const auto& tween : tweens_) {
        tween->killed_ = true;
    }
    // Handles kept elsewhere see an inactive tween with no clock and no log.
    runtime_->time = nullptr;
    runtime_->log = nullptr;
}

std::shared_ptr<Sequence> TweenManager::CreateSequence() {
    return Track(std::shared_ptr<Sequence>(new Sequence(runtime_)));
}

std::size_t TweenManager::Kill(const TweenId& id, bool complete) {
    if (id.empty()) {
        return 0;
    }
    return KillWhere([&id](const Tween& tween) { return tween.id() == id; }, complete);
}

std::size_t TweenManager::KillTarget(const engine::Object& target, bool complete) {
    return KillWhere([&target](const Tween& tween) { return tween.MatchesTarget(target); },
                     complete);
}

void TweenManager::KillAll(bool complete) {
    KillWhere([](const Tween&) { return true; }, complete);
}

std::size_t TweenManager::KillWhere(const std::function<bool(const Tween&)>& match, bool complete) {
    // A snapshot: completing a tween runs callbacks, which may make or kill others.
    std::vector<std::shared_ptr<Tween>> found;
    for (const auto& tween : tweens_) {
        if (!tween->nested_ && tween->IsActive() && match(*tween)) {
            found.push_back(tween);
        }
    }
    for (const auto& tween : found) {
        tween->Kill(complete);
    }
    return found.size();
}

std::size_t TweenManager::activeCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(),
                      [](const auto& tween) { return !tween->nested_ && tween->IsActive(); }));
}

void TweenManager::Update() {
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Held by the list for the whole advance: tweens made meanwhile are only added to its
        // end, and none leaves it before the advance is over.
        Tween* const tween = tweens_[i].get();
        // What Step does first, without the call: a tween that is over or driven by its
        // sequence does nothing, and a paused one only looks whether its target went (most
        // of the list is paused, waiting to be played again). The clocks are there while the
        // manager is.
        if (tween->nested_ || tween->killed_ || tween->complete_) {
            continue;
        }
        if (tween->paused_) {
            if (!tween->TargetAlive()) {
                tween->MarkKilled();
            } else if (tween->target_ == nullptr && tween->id_.empty()) {
                // Its last handle elsewhere may go at any time, with no call here.
                runtime_->sweepDue = true;
            }
            continue;
        }
        try {
            tween->Step();
        } catch (const std::exception& error) {
            // A getter or setter that throws would throw every frame: end the tween.
            engine_.log().Exception(error);
            tween->MarkKilled();
        } catch (...) {
            engine_.log().Exception("unknown exception");
            tween->MarkKilled();
        }
    }
    // Most frames nothing leaves play: the list stays as it is. Cleared before the walk, so
    // what the destructors of tweens let go meanwhile asks for the next one.
    if (!runtime_->sweepDue) {
        return;
    }
    runtime_->sweepDue = false;
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& tween) {
        return tween->nested_ || !tween->IsActive() || tween->Unreachable(tween.use_count());
    });
}

}  // namespace tween
