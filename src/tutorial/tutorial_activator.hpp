#pragma once

#include <memory>
#include <string>

#include "frame/group_update_observer.hpp"
#include "gen/forward.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/component.hpp"

class Contexts;
class PlayerEntity;

namespace Tutorial {

// Runs a further tutorial once per player: at every load of the local player it restarts the
// graph owner on its own object, or stops it for good (as a success) once the completion flag
// `_keyName` is stored for the player.
class TutorialActivator : public engine::Component {
public:
    TutorialActivator();

    using ConstructDeps = di::Deps<Contexts>;
    void Construct(Contexts& contexts);

    // Stores the completion flag for the local player (bound in the scene or called by its
    // graph through the "TutorialComplete" notice).
    void TutorialComplete();

    void Fields(engine::FieldVisitor& visit) override;

    std::string _keyName;

protected:
    void OnDestroy() override;

private:
    void OnLoaded(PlayerEntity* player);

    Contexts* _contexts = nullptr;
    std::unique_ptr<Common::GroupUpdateObserver<PlayerEntity>> _observer;
};

}  // namespace Tutorial
