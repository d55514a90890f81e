#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/system.hpp"
#include "platform/engine/engine.hpp"
#include "save/entity_serialize_config_provider.hpp"
#include "save/file_operations.hpp"
#include "save/json_settings.hpp"
#include "save/local_clock.hpp"
#include "save/save_file_store.hpp"
#include "save/save_models.hpp"
#include "save/store_scriptable_data_manager.hpp"

namespace Storage {

class LoadReport;

// Writes the save file from the save table, and restores the game from it in two steps: Load
// reads the file and clears the current contexts at once; the next Cleanup (the Late layer's)
// rebuilds the saved entities, after the destroy systems removed what the clearing flagged.
//
// It keeps the player's data: a file that does not load clears nothing (the backup is tried,
// and a bad file is moved aside, never deleted); saving is refused while a load is pending and
// for the rest of the session once a rebuild failed part way, so a partial state never
// replaces a good file.
class ContextsToSaveModelService : public ecs::ICleanupSystem {
public:
    // A file that did not load and where it was moved.
    struct SetAside {
        std::filesystem::path file;
        std::filesystem::path aside;
        std::string reason;
    };
    // What the last Load found, for the player to hear.
    struct LoadOutcome {
        // The file the game was loaded from: the save, or its backup; none for a new game.
        std::optional<std::filesystem::path> loaded;
        // The files tried before it, in order.
        std::vector<SetAside> setAside;
        // One line per field whose values were held at their caps.
        std::vector<std::string> held;
        // One line per record kind the rebuild dropped for naming unknown assets, and where
        // the file as loaded was kept before a save could drop them for good.
        std::vector<std::string> unknownAssets;
        std::optional<std::filesystem::path> skippedCopy;
    };

    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Late;
    static constexpr std::int32_t Version = 1;

    using Inject = di::Deps<Contexts, StoreScriptableDataManager, EntitySerializeConfigProvider,
                            engine::Engine, ILocalClock, FileOperations>;

    ContextsToSaveModelService(Contexts& contexts,
                               StoreScriptableDataManager& storeScriptableDataManager,
                               EntitySerializeConfigProvider& serializeConfigProvider,
                               engine::Engine& engine, ILocalClock& clock, FileOperations& files);

    std::filesystem::path SaveFilePath() const { return _store.SaveFilePath(); }
    // Whether there is a save file (or a backup of one).
    bool HasSave() const { return _store.HasSave(); }
    bool IsLoading() const { return _isLoad; }
    // Saving is refused for the session: the last rebuild failed part way.
    bool IsSaveLocked() const { return _saveLocked; }

    // Stamps the local player's LastLeave and writes the current state to the file. Raises
    // SaveRefusedError while a load is pending or saving is locked (the file stays as it was).
    void Persist();

    // Reads the save file (or, when it does not load, the backup), clears the current
    // contexts and marks the rebuild pending: true. A file that does not load is moved aside
    // and logged; with none that loads nothing is cleared: false (a new game).
    bool Load();
    // Load's steps for one file's text: raises SaveFileError (nothing changed) when it does
    // not load as a save file.
    void LoadFromText(std::string_view text);

    // The system's cleanup step: runs the pending rebuild.
    void Cleanup() override;

    // The current state as the save file's model, without stamping LastLeave.
    ContextsStorageModel Pack() const;
    void CleanupCurrentContexts();
    void LoadGameState(ContextsStorageModel& model);
    // The same, telling `report` of the records dropped for naming unknown assets.
    void LoadGameState(ContextsStorageModel& model, LoadReport& report);
    void SaveToFile(const ContextsStorageModel& model);

    // Whether `text` loads as a save file of this table.
    bool Loads(std::string_view text) const;

    const LoadOutcome& LastLoad() const { return _outcome; }
    // How many saves this service has written.
    std::uint64_t SavesWritten() const { return _savesWritten; }

private:
    // Load's steps after the document was read: clears the contexts, the rebuild pending.
    void Begin(ContextsStorageModel model);

    Contexts& _contexts;
    EntitySerializeConfigProvider& _serializeConfigProvider;
    engine::Log& _log;
    ILocalClock& _clock;
    JsonSettings _settings;
    SaveFileStore _store;
    ContextsStorageModel _model;
    LoadOutcome _outcome;
    std::uint64_t _savesWritten = 0;
    bool _isLoad = false;
    bool _saveLocked = false;
};

}  // namespace Storage

TAVERN_REGISTER_SYSTEM(Storage::ContextsToSaveModelService);
