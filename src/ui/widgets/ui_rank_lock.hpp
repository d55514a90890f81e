#pragma once

#include <memory>

#include "frame/group_update_observer.hpp"
#include "gen/contexts.hpp"
#include "gen/player.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"

namespace ui {
class Text;
}

namespace UI {

// Locks every IUILockable of its object while the local player's rank is below `_unlockRank`,
// following the rank for as long as the object exists.
class UIRankLock : public engine::Component {
public:
    using ConstructDeps = di::Deps<Contexts>;
    void Construct(Contexts& contexts);
    void OnPlayerRank(PlayerEntity& player);

    void Fields(engine::FieldVisitor& visit) override;

    int _unlockRank = 0;
    engine::WeakRef<ui::Text> _rankText;

protected:
    void OnDestroy() override { _observer.reset(); }

private:
    std::unique_ptr<Common::GroupUpdateObserver<PlayerEntity>> _observer;
};

}  // namespace UI
