#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/ecs/component.hpp"
#include "save/json_form.hpp"

class Contexts;

namespace ecs {
class ContextBase;
class Entity;
}  // namespace ecs

namespace engine {
class Log;
}

namespace Storage {

class LoadReport;
class RecordValues;
class SaveSession;
struct PersistEntityModel;

// What a pack handler may use besides the entity.
struct PackContext {
    const JsonSettings& Settings;
    const SaveSession& Session;
};

// What an unpack handler, a link or an after-load action may use. PersistEntity is the record
// being read; a handler sets its IsDirty to have the loader skip it.
struct UnpackContext {
    PersistEntityModel& PersistEntity;
    const JsonSettings& Settings;
    const SaveSession& Session;
    engine::Log& Log;
    // Where a handler tells of a record it drops because it names an asset the content lacks.
    LoadReport& Report;
};

// One stored component of an entry.
struct ComponentSerializeConfig {
    int ComponentIndex = -1;
    // The component's name in its context's names table: its key in "ComponentsJson".
    std::string Name;
    // The generated record form of the component class.
    const ComponentJsonForm* Form = nullptr;
    // The stored form, when it is not the component's own record form.
    std::function<Json(ecs::Entity& entity, const ecs::IComponent& component, PackContext& context)>
        PackHandler;
    // When the nested text is stored as another type than the component: reads the text's value
    // into that stored form.
    std::function<std::any(const Json& json, const JsonSettings& settings)> ReadStoreModel;
    // The component from the stored form (the read record, or the stored model).
    std::function<std::shared_ptr<ecs::IComponent>(UnpackContext& context, std::any& stored)>
        UnpackHandler;
    // Runs after the component was put on the entity (with the entity's own record).
    std::function<void(ecs::Entity& entity, ecs::IComponent& component)> ReplaceHandler;
    // Puts a rebuilt component on the entity; the form's own when not set.
    void (*PutHandler)(ecs::Entity& entity, int index, ecs::IComponent& component) = nullptr;

    Json Pack(ecs::Entity& entity, const ecs::IComponent& component, PackContext& context) const;
    std::any Read(const Json& json, const JsonSettings& settings) const;
    std::shared_ptr<ecs::IComponent> Unpack(UnpackContext& context, std::any& stored) const;
    // Puts the component on the entity as a replace, then runs the replace handler.
    void Put(ecs::Entity& entity, ecs::IComponent& component) const;
};

// The model an entity is stored as, in place of its components.
struct SimpleModelConfig {
    std::function<Json(ecs::Entity& entity, PackContext& context)> PackHandler;
    std::function<std::any(const Json& json, const JsonSettings& settings)> ReadModel;
    // Finds or makes the entity and applies the model; nullptr (or IsDirty) skips the record.
    std::function<ecs::Entity*(UnpackContext& context, std::any& model)> UnpackHandler;
};

// One save entry: a context, or a group of it, and how its entities are stored, cleared
// before a load and rebuilt.
struct EntitySerializeConfig {
    std::string Id;
    ecs::ContextBase* Context = nullptr;
    // The entities the entry covers, as the group (or the whole context) hands them out.
    std::function<std::vector<ecs::Entity*>()> Entities;
    std::vector<ComponentSerializeConfig> ComponentsConfig;
    std::optional<SimpleModelConfig> SimpleModel;
    // Only cleared before a load; nothing is stored.
    bool CleanupOnly = false;
    // Never cleared.
    bool DontDestroy = false;
    // The entities exist already and stay: clearing strips what is not protected, loading
    // finds the entity through EntityLink.
    bool StaticEntity = false;
    // Every listener component of the context is protected (filled by OnInit).
    bool ProtectListeners = false;
    std::set<int> ProtectedComponents;
    // The context's Destroyed flag: clearing sets it instead of destroying; -1: destroy at once.
    int DestroyFlagIndex = -1;
    std::function<void(ecs::Entity& entity)> SetDestroyFlag;
    // Static entries: the existing entity for the record's rebuilt components; nullptr skips it.
    std::function<ecs::Entity*(UnpackContext& context)> EntityLink;
    // Other entries: a new entity of the context.
    std::function<ecs::Entity*()> CreateEntity;
    // Runs on each loaded entity after all its components were put on.
    std::function<void(ecs::Entity& entity)> OnLoad;
    // A file without a record of this entry is no game to begin from: it does not load.
    bool Required = false;
    // Checks each record's values when the file is read, before anything changes.
    std::function<void(RecordValues& values)> CheckValues;

    // Adds the listener components to ProtectedComponents when ProtectListeners is set.
    void OnInit();
};

}  // namespace Storage
