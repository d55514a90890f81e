#include "save/store_data_trigger.hpp"

#include "gen/contexts.hpp"
#include "gen/player.hpp"
#include "platform/engine/engine.hpp"
#include "save/contexts_to_save_model_service.hpp"

namespace Storage {

void StoreDataTrigger::Construct(Contexts& contexts,
                                 ContextsToSaveModelService& saveContextsStateService) {
    engine().log().Info("StoreDataTrigger:Construct");
    _contexts = &contexts;
    _saveContextsStateService = &saveContextsStateService;
    _lockSaveProcess = true;
    AddMessageHandler("TryLoad", [this] { TryLoad(); });
    Invoke("TryLoad", LoadDelay);
}

void StoreDataTrigger::TryLoad() {
    if (_saveContextsStateService->IsLoading()) {
        // A load began before this one (a developer's): its rebuild marks the player Loaded,
        // and the game saves again once it is done.
        _lockSaveProcess = false;
        return;
    }
    if (_saveContextsStateService->HasSave() && _saveContextsStateService->Load()) {
        // The rebuilt local player gets Loaded from the save table's after-load action.
        _lockSaveProcess = false;
        return;
    }
    _lockSaveProcess = false;
    BeginNewGame();
}

void StoreDataTrigger::BeginNewGame() {
    if (PlayerEntity* player = _contexts->player().localEntity()) {
        player->isLoaded(true);
    }
}

void StoreDataTrigger::TrySave() {
    if (_lockSaveProcess || _saveContextsStateService->IsLoading() ||
        _saveContextsStateService->IsSaveLocked()) {
        return;
    }
    _saveContextsStateService->Persist();
}

void StoreDataTrigger::OnApplicationFocus(bool focused) {
    if (!focused) {
        TrySave();
    }
}

void StoreDataTrigger::OnApplicationQuit() {
    TrySave();
}

}  // namespace Storage
