#include "save/save_document.hpp"

#include <utility>

#include "save/save_file_error.hpp"

namespace Storage {
namespace {

constexpr auto Dump = [](const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
};

const EntitySerializeConfig* FindConfig(const std::vector<EntitySerializeConfig>& configs,
                                        const std::string& id) {
    for (const EntitySerializeConfig& config : configs) {
        if (config.Id == id) {
            return &config;
        }
    }
    return nullptr;
}

// A nested text as JSON; empty, "null" and texts that parse to null stand for nothing.
bool ParseNested(const std::string& text, Json& json) {
    if (text.empty() || text == "null") {
        return false;
    }
    try {
        json = Json::parse(text);
    } catch (const Json::exception& error) {
        throw JsonFormError(std::string("the text is no JSON: ") + error.what());
    }
    return !json.is_null();
}

std::optional<std::string> OptionalText(const Json& record, const char* name) {
    auto found = record.find(name);
    if (found == record.end() || found->is_null()) {
        return std::nullopt;
    }
    if (!found->is_string()) {
        JsonForm::Unexpected(*found, "a JSON text or null");
    }
    return found->get<std::string>();
}

PersistEntityModel ReadRecord(const Json& json, const EntitySerializeConfig& config,
                              const JsonSettings& settings) {
    JsonForm::RequireObject(json);
    PersistEntityModel record;
    try {
        record.SimpleModelJson = OptionalText(json, "SimpleModelJson");
    } catch (const JsonFormError& error) {
        throw error.Within("SimpleModelJson");
    }
    if (auto components = json.find("ComponentsJson");
        components != json.end() && !components->is_null()) {
        if (!components->is_object()) {
            throw JsonFormError("ComponentsJson: expected an object, got " +
                                std::string(components->type_name()));
        }
        record.ComponentsJson.emplace();
        for (const auto& [name, text] : components->items()) {
            if (text.is_null()) {
                continue;
            }
            if (!text.is_string()) {
                throw JsonFormError("ComponentsJson: " + name + ": expected a JSON text, got " +
                                    text.type_name());
            }
            record.ComponentsJson->emplace_back(name, text.get<std::string>());
        }
    }

    Json nested;
    if (config.SimpleModel) {
        if (record.SimpleModelJson && ParseNested(*record.SimpleModelJson, nested)) {
            try {
                record.SimpleModel = config.SimpleModel->ReadModel(nested, settings);
            } catch (const JsonFormError& error) {
                throw error.Within("SimpleModelJson");
            }
        }
        return record;
    }
    record.StoredForms.resize(config.ComponentsConfig.size());
    record.Components.resize(config.ComponentsConfig.size());
    if (!record.ComponentsJson) {
        return record;
    }
    for (std::size_t k = 0; k < config.ComponentsConfig.size(); ++k) {
        const ComponentSerializeConfig& component = config.ComponentsConfig[k];
        for (const auto& [name, text] : *record.ComponentsJson) {
            if (name != component.Name || !ParseNested(text, nested)) {
                continue;
            }
            try {
                record.StoredForms[k] = component.Read(nested, settings);
            } catch (const JsonFormError& error) {
                throw error.Within("ComponentsJson: " + name);
            }
            break;
        }
    }
    return record;
}

}  // namespace

std::string SaveDocument::Write(const ContextsStorageModel& model) {
    Json root = Json::object();
    root["Version"] = model.Version;
    Json& contexts = root["Contexts"] = Json::object();
    for (const auto& [id, entry] : model.Contexts) {
        Json& written = contexts[id] = Json::object();
        Json& entities = written["Entities"];
        if (!entry.Entities) {
            entities = nullptr;
            continue;
        }
        entities = Json::array();
        for (const PersistEntityModel& record : *entry.Entities) {
            Json json = Json::object();
            if (record.SimpleModelJson) {
                json["SimpleModelJson"] = *record.SimpleModelJson;
            } else {
                json["SimpleModelJson"] = nullptr;
            }
            if (record.ComponentsJson) {
                Json& components = json["ComponentsJson"] = Json::object();
                for (const auto& [name, text] : *record.ComponentsJson) {
                    components[name] = text;
                }
            } else {
                json["ComponentsJson"] = nullptr;
            }
            entities.push_back(std::move(json));
        }
    }
    return Dump(root);
}

ContextsStorageModel SaveDocument::Read(std::string_view text,
                                        const std::vector<EntitySerializeConfig>& configs,
                                        const JsonSettings& settings) {
    Json root;
    try {
        root = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& error) {
        throw SaveFileError(std::string("the save file is no JSON: ") + error.what());
    }
    if (!root.is_object()) {
        throw SaveFileError(std::string("the save file holds ") + root.type_name() +
                            ", not an object");
    }
    auto contexts = root.find("Contexts");
    if (contexts == root.end() || !contexts->is_object()) {
        throw SaveFileError("the save file has no \"Contexts\" object");
    }

    ContextsStorageModel model;
    for (const auto& [id, json] : contexts->items()) {
        const EntitySerializeConfig* config = FindConfig(configs, id);
        if (config == nullptr) {
            continue;
        }
        const std::string where = "Contexts." + id;
        PersistContextModel entry;
        if (!json.is_null()) {
            if (!json.is_object()) {
                throw SaveFileError(where + ": expected an object, got " + json.type_name());
            }
            auto entities = json.find("Entities");
            if (entities != json.end() && !entities->is_null()) {
                if (!entities->is_array()) {
                    throw SaveFileError(where + ".Entities: expected an array, got " +
                                        entities->type_name());
                }
                entry.Entities.emplace();
                for (std::size_t i = 0; i < entities->size(); ++i) {
                    try {
                        entry.Entities->push_back(ReadRecord((*entities)[i], *config, settings));
                    } catch (const JsonFormError& error) {
                        throw SaveFileError(
                            error.Within(where + ".Entities[" + std::to_string(i) + "]").what());
                    }
                }
            }
        }
        if (model.Find(id) == nullptr) {
            model.Contexts.emplace_back(id, std::move(entry));
        }
    }
    return model;
}

}  // namespace Storage
