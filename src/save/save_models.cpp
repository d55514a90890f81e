/*
 * Turns the save's stored forms into JSON and back, one WriteValue and ReadValue pair per model,
 * and looks up entries by Id. Each writer first makes its output an object and each reader first
 * requires one, then the members go one by one to the overloads for their own types. The member
 * names are the file format, so the two halves of a pair must keep the same spelling. Readers fill
 * the model in place, so a throw can leave it partly read.
 */
#include "save/save_models.hpp"

namespace Storage {

// Searches from the front, so the first of two entries with the same Id wins. The pointer goes
// into the vector's storage and is invalid once Contexts grows or is reassigned.
PersistContextModel* ContextsStorageModel::Find(std::string_view id) {
    for (auto& [name, entry] : Contexts) {
        if (name == id) {
            return &entry;
        }
    }
    return nullptr;
}

namespace JsonForm {

// Assigning an object discards whatever out held, so nothing of an earlier value stays among the
// members.
void WriteValue(Json& out, const WorkersModel& value, const JsonSettings& settings) {
    out = Json::object();
    WriteValue(out["UnitAssets"], value.UnitAssets, settings);
    WriteValue(out["Capacity"], value.Capacity, settings);
}

void WriteValue(Json& out, const CombatUnitsModel& value, const JsonSettings& settings) {
    out = Json::object();
    WriteValue(out["Assets"], value.Assets, settings);
}

void WriteValue(Json& out, const FittedEquipmentModel& value, const JsonSettings& settings) {
    out = Json::object();
    WriteValue(out["Slot"], value.Slot, settings);
    WriteValue(out["Item"], value.Item, settings);
}

void WriteValue(Json& out, const HeroUnitModel& value, const JsonSettings& settings) {
    out = Json::object();
    WriteValue(out["AssetGuid"], value.AssetGuid, settings);
    WriteValue(out["Health"], value.Health, settings);
    WriteValue(out["Died"], value.Died, settings);
    WriteValue(out["CombatIndex"], value.CombatIndex, settings);
    WriteValue(out["Seed"], value.Seed, settings);
    // The list is written here, not by the list rule: that template is declared before the
    // models and would not see their overloads.
    Json& equipment = out["Equipment"] = Json::array();
    for (const FittedEquipmentModel& fitted : value.Equipment) {
        // A new value for each piece, because the push below moves it away.
        Json item;
        WriteValue(item, fitted, settings);
        equipment.push_back(std::move(item));
    }
}

void WriteValue(Json& out, const CameraModel& value, const JsonSettings& settings) {
    out = Json::object();
    WriteValue(out["Position"], value.Position, settings);
}

void ReadValue(const Json& in, WorkersModel& value, const JsonSettings& settings) {
    RequireObject(in);
    ReadMember(in, "UnitAssets", value.UnitAssets, settings);
    ReadMember(in, "Capacity", value.Capacity, settings);
}

void ReadValue(const Json& in, CombatUnitsModel& value, const JsonSettings& settings) {
    RequireObject(in);
    ReadMember(in, "Assets", value.Assets, settings);
}

void ReadValue(const Json& in, FittedEquipmentModel& value, const JsonSettings& settings) {
    RequireObject(in);
    ReadMember(in, "Slot", value.Slot, settings);
    ReadMember(in, "Item", value.Item, settings);
}

void ReadValue(const Json& in, HeroUnitModel& value, const JsonSettings& settings) {
    RequireObject(in);
    ReadMember(in, "AssetGuid", value.AssetGuid, settings);
    ReadMember(in, "Health", value.Health, settings);
    ReadMember(in, "Died", value.Died, settings);
    ReadMember(in, "CombatIndex", value.CombatIndex, settings);
    ReadMember(in, "Seed", value.Seed, settings);
    // Cleared before the early return, so a missing or null "Equipment" gives an empty list even
    // when the model was used before. Records without that member therefore still load.
    value.Equipment.clear();
    auto equipment = in.find("Equipment");
    if (equipment == in.end() || equipment->is_null()) {
        return;
    }
    if (!equipment->is_array()) {
        throw JsonFormError("Equipment: expected an array, got " +
                            std::string(equipment->type_name()));
    }
    for (std::size_t i = 0; i < equipment->size(); ++i) {
        // Starts from a null slot and item -1 each time, so nothing carries over from the previous
        // element.
        FittedEquipmentModel fitted;
        try {
            ReadValue((*equipment)[i], fitted, settings);
        } catch (const JsonFormError& error) {
            // Adds the element's place to the error: a fault in the third piece is reported within
            // "Equipment[2]", as the index counts from 0.
            throw error.Within("Equipment[" + std::to_string(i) + "]");
        }
        value.Equipment.push_back(fitted);
    }
}

void ReadValue(const Json& in, CameraModel& value, const JsonSettings& settings) {
    RequireObject(in);
    ReadMember(in, "Position", value.Position, settings);
}

}  // namespace JsonForm

}  // namespace Storage
