#pragma once

#include "platform/di/deps.hpp"
#include "platform/engine/component.hpp"

class Contexts;

namespace Storage {

class ContextsToSaveModelService;

// Scene component that decides when the game is loaded and saved: it loads 0.2 s after it was
// injected (or begins a new game when there is no save), and saves when the application quits
// or loses focus. Saving is refused until the load ran and while a load is pending.
class StoreDataTrigger : public engine::Component {
public:
    using ConstructDeps = di::Deps<Contexts, ContextsToSaveModelService>;

    static constexpr float LoadDelay = 0.2f;

    void Construct(Contexts& contexts, ContextsToSaveModelService& saveContextsStateService);

    void TryLoad();
    void TrySave();

protected:
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    void BeginNewGame();

    Contexts* _contexts = nullptr;
    ContextsToSaveModelService* _saveContextsStateService = nullptr;
    bool _lockSaveProcess = true;
};

}  // namespace Storage
