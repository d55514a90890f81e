#pragma once

#include <memory>

#include "frame/group_update_observer.hpp"
#include "gen/command.hpp"
#include "gen/player.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/component.hpp"

class Contexts;

namespace Analytics {

class IEventLogger;

// Reports the player's rank ("level": at the start of each game once the loaded frame is
// over, and at every rank-up) and each building built ("level_step"), for as long as its
// scene object lives.
class LevelStepLogging : public engine::Component {
public:
    using ConstructDeps = di::Deps<Contexts, IEventLogger>;
    void Construct(Contexts& contexts, IEventLogger& eventLogger);

protected:
    void OnDestroy() override;

private:
    void LogLevelStep(const CommandEntity& command);
    void LogLevel(const PlayerEntity& player);

    Contexts* _contexts = nullptr;
    IEventLogger* _eventLogger = nullptr;
    std::unique_ptr<Common::GroupUpdateObserver<CommandEntity>> _built;
    std::unique_ptr<Common::GroupUpdateObserver<PlayerEntity>> _ranked;
};

}  // namespace Analytics
