#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/ecs/component.hpp"
#include "save/json_form.hpp"

class EquipmentSlot;
class InventoryScriptableEntity;

namespace Storage {

// One saved entity of an entry.
struct PersistEntityModel {
    // The JSON text of the entity's simple model; null (nullopt) for entries without one.
    std::optional<std::string> SimpleModelJson;
    // Stored component name -> JSON text of its stored form, in the entry's component order;
    // null (nullopt) for entries with a simple model.
    std::optional<std::vector<std::pair<std::string, std::string>>> ComponentsJson;

    // Never written. An unpack handler sets IsDirty to make the loader skip the record.
    bool IsDirty = false;
    // One slot per stored component of the entry, sized by the rebuild: the rebuilt components.
    std::vector<std::shared_ptr<ecs::IComponent>> Components;
    // Read when the file is loaded, before anything is cleared, so that a text that does not
    // parse refuses the whole file: the stored forms, one slot per stored component (empty
    // when the record lacks it), and the simple model (empty when it has none).
    std::vector<std::any> StoredForms;
    std::any SimpleModel;
};

// One entry of the file: its entities, or null for the cleanup-only entries.
struct PersistContextModel {
    std::optional<std::vector<PersistEntityModel>> Entities;
};

// The whole save file.
struct ContextsStorageModel {
    std::int32_t Version = 1;
    // Entry Id -> entry, in table order when written, in file order when read.
    std::vector<std::pair<std::string, PersistContextModel>> Contexts;
    // Never written. "Entry.Component.Field" -> how many of its values were above their
    // template's cap when read, and are held at it.
    std::map<std::string, std::int64_t> Held;

    PersistContextModel* Find(std::string_view id);
};

// Stored form of a set of workers (a placement's Workers, the player's ServiceWorkers): the
// card definitions of its units, in set order, and the capacity.
struct WorkersModel {
    std::vector<const InventoryScriptableEntity*> UnitAssets;
    std::int32_t Capacity = 0;
};

// Stored form of the player's CombatUnits: the card definitions of its cards, in order.
struct CombatUnitsModel {
    std::vector<const InventoryScriptableEntity*> Assets;
};

// One equipment piece fitted to a worker: the slot, and the piece as the position of its
// record among the "Inventory" entry's entities.
struct FittedEquipmentModel {
    const EquipmentSlot* Slot = nullptr;
    std::int32_t Item = -1;
};

// A worker unit: its definition's identifier and the state that its definition does not give.
struct HeroUnitModel {
    std::string AssetGuid;
    float Health = 0.0f;
    bool Died = false;
    std::optional<std::int32_t> CombatIndex;
    // Additions a reader of the older form ignores: the seed of its looks, its equipment.
    std::optional<std::uint32_t> Seed;
    std::vector<FittedEquipmentModel> Equipment;
};

// The strategy camera: the world position of the object it hangs under.
struct CameraModel {
    glm::vec3 Position{0.0f};
};

namespace JsonForm {

void WriteValue(Json& out, const WorkersModel& value, const JsonSettings& settings);
void WriteValue(Json& out, const CombatUnitsModel& value, const JsonSettings& settings);
void WriteValue(Json& out, const FittedEquipmentModel& value, const JsonSettings& settings);
void WriteValue(Json& out, const HeroUnitModel& value, const JsonSettings& settings);
void WriteValue(Json& out, const CameraModel& value, const JsonSettings& settings);
void ReadValue(const Json& in, WorkersModel& value, const JsonSettings& settings);
void ReadValue(const Json& in, CombatUnitsModel& value, const JsonSettings& settings);
void ReadValue(const Json& in, FittedEquipmentModel& value, const JsonSettings& settings);
void ReadValue(const Json& in, HeroUnitModel& value, const JsonSettings& settings);
void ReadValue(const Json& in, CameraModel& value, const JsonSettings& settings);

}  // namespace JsonForm

}  // namespace Storage
