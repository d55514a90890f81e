/*
 * Turns live entities into a save document and back, driven by the table of entry configs. Saving
 * runs from Persist through Pack to SaveToFile. Loading runs from Load or LoadFromText to Begin,
 * which keeps the parsed model and clears the contexts; a later Cleanup hands that model to
 * LoadGameState. The pending flag and the save lock join the two directions, since either one
 * makes Persist throw. Packing and rebuilding both walk the entries in table order, with a
 * SaveSession that ties each entity to its record's index.
 */
#include "save/contexts_to_save_model_service.hpp"

#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <utility>
#include <vector>

#include "gen/contexts.hpp"
#include "gen/player.hpp"
#include "platform/ecs/context_base.hpp"
#include "platform/ecs/entity.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/log.hpp"
#include "save/entity_serialize_config_provider.hpp"
#include "save/load_report.hpp"
#include "save/local_clock.hpp"
#include "save/save_document.hpp"
#include "save/save_file_error.hpp"
#include "save/save_session.hpp"

namespace Storage {

ContextsToSaveModelService::ContextsToSaveModelService(
    Contexts& contexts, StoreScriptableDataManager& storeScriptableDataManager,
    EntitySerializeConfigProvider& serializeConfigProvider, engine::Engine& engine,
    ILocalClock& clock, FileOperations& files)
    : _contexts(contexts),
      _serializeConfigProvider(serializeConfigProvider),
      _log(engine.log()),
      _clock(clock),
      _settings{storeScriptableDataManager, clock},
      _store(engine.application().persistentDataPath(), files) {}

void ContextsToSaveModelService::Persist() {
    _log.Info("Persist");
    // A rebuild that threw has already dropped the pending flag, so only this lock keeps a
    // half-built state out of the file.
    if (_saveLocked) {
        throw SaveRefusedError("Not saved: the last load did not complete; " +
                               SaveFilePath().string() + " keeps the state it had");
    }
    // Between Begin and Cleanup the contexts are already cleared, so packing now would write an
    // emptied game.
    if (_isLoad) {
        throw SaveRefusedError("Not saved: a load is pending");
    }
    // Stamped before packing, because Pack reads LastLeave from the entity like the other stored
    // components. Without a local player the stamp is skipped and the save goes on.
    if (PlayerEntity* player = _contexts.player().localEntity()) {
        player->ReplaceLastLeave(_clock.Now());
    }
    SaveToFile(Pack());
    // Reached only when the write did not throw, so a failed save does not count.
    ++_savesWritten;
}

ContextsStorageModel ContextsToSaveModelService::Pack() const {
    ContextsStorageModel model;
    model.Version = Version;
    SaveSession session;
    PackContext pack{_settings, session};
    // Table order matters: while an entity is packed, the session holds just the entities packed
    // before it, in earlier entries or earlier in its own.
    for (const EntitySerializeConfig& entry : _serializeConfigProvider.Configs()) {
        // Added before the cleanup-only test, so such an entry still appears in the model, with
        // its Entities unset.
        PersistContextModel& written =
            model.Contexts.emplace_back(entry.Id, PersistContextModel{}).second;
        if (entry.CleanupOnly) {
            continue;
        }
        const std::vector<ecs::Entity*> entities = entry.Entities();
        // Set even when there are no entities: an empty list means a stored entry with nothing in
        // it, an unset one means nothing was stored.
        written.Entities.emplace();
        written.Entities->reserve(entities.size());
        for (std::size_t i = 0; i < entities.size(); ++i) {
            ecs::Entity& entity = *entities[i];
            PersistEntityModel& record = written.Entities->emplace_back();
            if (entry.SimpleModel) {
                // Indent -1 gives compact text. The replace handler swaps invalid UTF-8 for
                // U+FFFD, where the default handler would throw and end the save.
                record.SimpleModelJson = entry.SimpleModel->PackHandler(entity, pack)
                                             .dump(-1, ' ', false, Json::error_handler_t::replace);
            } else {
                record.ComponentsJson.emplace();
                for (const ComponentSerializeConfig& component : entry.ComponentsConfig) {
                    // A component the entity lacks is left out of the record rather than written
                    // as null.
                    if (!entity.HasComponent(component.ComponentIndex)) {
                        continue;
                    }
                    const Json stored = component.Pack(
                        entity, *entity.GetComponent(component.ComponentIndex), pack);
                    record.ComponentsJson->emplace_back(
                        component.Name,
                        stored.dump(-1, ' ', false, Json::error_handler_t::replace));
                }
            }
            // The index is the record's position in this entry, and LoadGameState remembers the
            // same number. A record skipped there leaves a gap: with 1 dropped out of 0, 1 and 2,
            // the last is still 2.
            session.Remember(entry.Id, static_cast<std::int32_t>(i), &entity);
        }
    }
    return model;
}

void ContextsToSaveModelService::SaveToFile(const ContextsStorageModel& model) {
    _store.Write(SaveDocument::Write(model), [this](std::string_view text) { return Loads(text); });
}

namespace {

// Reads a document; any failure, running out of memory included, is the file's: it does not
// load, and nothing has changed.
ContextsStorageModel ReadDocument(std::string_view text,
                                  const std::vector<EntitySerializeConfig>& configs,
                                  const JsonSettings& settings) {
    // Callers handle one exception type. A SaveFileError keeps its own message, and bad_alloc is
    // caught ahead of its base std::exception so that it gets the memory message.
    try {
        return SaveDocument::Read(text, configs, settings);
    } catch (const SaveFileError&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw SaveFileError("the save file takes more memory to read than there is");
    } catch (const std::exception& error) {
        throw SaveFileError(std::string("the save file does not read: ") + error.what());
    }
}

}  // namespace

bool ContextsToSaveModelService::Loads(std::string_view text) const {
    try {
        ReadDocument(text, _serializeConfigProvider.Configs(), _settings);
        return true;
    } catch (const SaveFileError&) {
        return false;
    }
}

bool ContextsToSaveModelService::Load() {
    _outcome = LoadOutcome{};
    // The save is tried first, then the backup, and the first that reads is used. A file that does
    // not exist is passed over without an entry in setAside.
    for (const std::filesystem::path& file : {_store.SaveFilePath(), _store.BackupPath()}) {
        if (!_store.Exists(file)) {
            continue;
        }
        std::optional<ContextsStorageModel> model;
        // Reading and parsing are inside the try, Begin is outside it: a failure while clearing
        // the contexts is not the file's, and must not get a readable file moved aside.
        try {
            std::string text = _store.Read(file);
            model = ReadDocument(text, _serializeConfigProvider.Configs(), _settings);
        } catch (const SaveFileError& error) {
            // Kept under another name for whoever wants to look at it; the next save must not
            // make it the backup.
            const std::filesystem::path aside = _store.MoveAside(file);
            _log.Error("The save file " + file.string() + " does not load (" + error.what() +
                       "); moved to " + aside.string());
            _outcome.setAside.push_back({file, aside, error.what()});
            continue;
        }
        Begin(std::move(*model));
        // Recorded after Begin returned, so no loaded file is named when the clearing threw.
        _outcome.loaded = file;
        if (file != _store.SaveFilePath()) {
            _log.Warning("Loaded the backup " + file.string());
        }
        return true;
    }
    _log.Warning("No save file loads: a new game begins");
    return false;
}

// No file is recorded as loaded here, so Cleanup has nothing to copy when this text's rebuild
// drops records.
void ContextsToSaveModelService::LoadFromText(std::string_view text) {
    _outcome = LoadOutcome{};
    Begin(ReadDocument(text, _serializeConfigProvider.Configs(), _settings));
}

void ContextsToSaveModelService::Begin(ContextsStorageModel model) {
    _model = std::move(model);
    // Each held field gives one line: a count of 1 reads "1 value was", a count of 3 reads "3
    // values were".
    for (const auto& [field, count] : _model.Held) {
        _outcome.held.push_back(field + ": " + std::to_string(count) +
                                (count == 1 ? " value was" : " values were") +
                                " above the cap of its definition, held at the cap");
        _log.Warning(_outcome.held.back());
    }
    // Clearing that stops part way leaves a partial state in memory, so saving is locked before
    // the exception goes on, and no rebuild is marked pending.
    try {
        CleanupCurrentContexts();
    } catch (...) {
        _saveLocked = true;
        throw;
    }
    _isLoad = true;
}

void ContextsToSaveModelService::CleanupCurrentContexts() {
    _log.Info("CleanupCurrentContexts");
    for (const EntitySerializeConfig& entry : _serializeConfigProvider.Configs()) {
        if (entry.DontDestroy) {
            continue;
        }
        _log.Info("Cleanup Context: " + entry.Context->name());
        const std::vector<ecs::Entity*> entities = entry.Entities();
        // The list is a copy, so destroying or changing entities does not disturb the walk.
        for (ecs::Entity* entity : entities) {
            if (!entity->isEnabled()) {
                continue;
            }
            // A static entity stays and loses only its unprotected components. One that the record
            // does not hold stays off after the load, unless OnLoad or a system adds it.
            if (entry.StaticEntity) {
                for (int index : entity->GetComponentIndices()) {
                    if (!entry.ProtectedComponents.contains(index)) {
                        entity->RemoveComponent(index);
                    }
                }
            } else if (entry.DestroyFlagIndex < 0) {
                // Entries without a flag slot, such as LootItems, lose their entities right here.
                entity->Destroy();
            } else if (!entity->HasComponent(entry.DestroyFlagIndex)) {
                // Flagging leaves the entity for the destroy systems. A unit covered by both
                // Workers and Unit_Cleanup is flagged by the first and passed over by the second.
                entry.SetDestroyFlag(*entity);
            }
        }
    }
    _log.Info("CleanupCurrentContexts:End");
}

void ContextsToSaveModelService::Cleanup() {
    if (!_isLoad) {
        return;
    }
    // Dropped before the rebuild, so one that throws is not tried again at the next cleanup on top
    // of what it already made.
    _isLoad = false;
    LoadReport report;
    try {
        LoadGameState(_model, report);
    } catch (...) {
        _saveLocked = true;
        throw;
    }
    if (report.empty()) {
        return;
    }
    _outcome.unknownAssets = report.Lines();
    for (const std::string& line : _outcome.unknownAssets) {
        _log.Warning(line);
    }
    // The next save no longer holds the dropped records: the file as it was loaded is kept.
    if (_outcome.loaded) {
        try {
            // Persist cannot have replaced this file since it was read, because it refuses while a
            // load is pending.
            _outcome.skippedCopy = _store.KeepCopy(_store.Read(*_outcome.loaded), ".skipped");
        } catch (const SaveFileError& error) {
            // Without the copy a save would lose those records for good.
            _saveLocked = true;
            _log.Error(std::string("Saving is off for this run: ") + error.what());
            return;
        }
        _log.Warning("The save file as loaded is kept as " + _outcome.skippedCopy->string());
    }
}

void ContextsToSaveModelService::LoadGameState(ContextsStorageModel& model) {
    LoadReport report;
    LoadGameState(model, report);
}

void ContextsToSaveModelService::LoadGameState(ContextsStorageModel& model, LoadReport& report) {
    _log.Info("LoadGameState");
    SaveSession session;
    for (const EntitySerializeConfig& entry : _serializeConfigProvider.Configs()) {
        PersistContextModel* saved = model.Find(entry.Id);
        // An entry restores nothing when it is cleanup-only, when the file does not name it, or
        // when it was stored without an entity list.
        if (entry.CleanupOnly || saved == nullptr || !saved->Entities) {
            continue;
        }
        _log.Info("LoadGameState:" + entry.Context->name());
        std::vector<PersistEntityModel>& records = *saved->Entities;
        for (std::size_t i = 0; i < records.size(); ++i) {
            _log.Info("Entity:" + std::to_string(i));
            PersistEntityModel& record = records[i];
            UnpackContext unpack{record, _settings, session, _log, report};

            if (entry.SimpleModel) {
                if (!record.SimpleModel.has_value()) {
                    continue;
                }
                ecs::Entity* entity = entry.SimpleModel->UnpackHandler(unpack, record.SimpleModel);
                // A handler can skip a record by marking it dirty or by returning nullptr; either
                // way OnLoad does not run and the session does not learn of it.
                if (record.IsDirty || entity == nullptr) {
                    continue;
                }
                if (entry.OnLoad) {
                    entry.OnLoad(*entity);
                }
                session.Remember(entry.Id, static_cast<std::int32_t>(i), entity);
                continue;
            }

            // Sized only now: a read file holds many records, a rebuild one at a time.
            record.Components.resize(entry.ComponentsConfig.size());
            // Handlers run in table order and may read components unpacked before theirs.
            // StoredForms can be shorter than the table; the slots beyond it stay null and are not
            // put on.
            for (std::size_t k = 0;
                 k < entry.ComponentsConfig.size() && k < record.StoredForms.size(); ++k) {
                if (record.StoredForms[k].has_value()) {
                    record.Components[k] =
                        entry.ComponentsConfig[k].Unpack(unpack, record.StoredForms[k]);
                }
            }
            // Tested after the unpacking and before an entity is made, so a dropped record leaves
            // no half-filled entity behind.
            if (record.IsDirty) {
                continue;
            }
            // EntityLink reads the unpacked components through the record, so it cannot run before
            // the loop above.
            ecs::Entity* entity =
                entry.StaticEntity ? entry.EntityLink(unpack) : entry.CreateEntity();
            if (entity == nullptr) {
                continue;
            }
            _log.Info("Load context: " + entry.Id);
            // Putting follows table order as well: an asset in the first slot stamps its defaults
            // before the saved values replace them.
            for (std::size_t k = 0; k < entry.ComponentsConfig.size(); ++k) {
                if (record.Components[k] == nullptr) {
                    continue;
                }
                _log.Info("Comp name: " + entry.ComponentsConfig[k].Name);
                entry.ComponentsConfig[k].Put(*entity, *record.Components[k]);
            }
            if (entry.OnLoad) {
                entry.OnLoad(*entity);
            }
            session.Remember(entry.Id, static_cast<std::int32_t>(i), entity);
        }
    }
}

}  // namespace Storage
