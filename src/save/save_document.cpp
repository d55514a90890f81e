/*
 * Turns the storage model into the save file's JSON text and back. Write emits the nested texts
 * that the records already hold. Read parses the outer document with RecordStream as the parser's
 * callback: each finished record goes through ReadRecord, which parses its nested texts, has the
 * entry's check judge them and reads them into stored forms, and is then dropped from the
 * document. Read afterwards walks what is left of the document to tell null from empty entries,
 * joins in the records and confirms that the required entries are there. Form errors gain their
 * path on the way out and leave as SaveFileError.
 */
#include "save/save_document.hpp"

#include <functional>
#include <utility>

#include "save/record_values.hpp"
#include "save/save_file_error.hpp"

namespace Storage {
namespace {

// An indent of -1 keeps the output on one line. With the default error handler, dump would throw
// on the first string that is not valid UTF-8.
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

// Parses JSON that nests at most `depth` arrays and objects: deeper input is refused as
// soon as the parser reaches it, before it takes memory.
template <class TError>
Json ParseBounded(std::string_view text, int depth, const char* what) {
    const Json::parser_callback_t bound = [depth, what](int at, Json::parse_event_t event, Json&) {
        // The parser passes the number of containers already open, so the outermost one arrives
        // with 0. With a depth of 8, values 0 to 7 pass and the ninth nested container is refused.
        // The thrown TError is no Json::exception, so it passes the handler below unchanged.
        if ((event == Json::parse_event_t::object_start ||
             event == Json::parse_event_t::array_start) &&
            at >= depth) {
            throw TError(std::string(what) + " nests deeper than " + std::to_string(depth) +
                         " levels, more than a save file ever does");
        }
        return true;
    };
    try {
        return Json::parse(text.begin(), text.end(), bound);
    } catch (const Json::exception& error) {
        throw TError(std::string(what) + " is no JSON: " + error.what());
    }
}

// A nested text as JSON; empty, "null" and texts that parse to null stand for nothing.
bool ParseNested(const std::string& text, Json& json) {
    if (text.empty() || text == "null") {
        return false;
    }
    // A text such as " null " passes the shortcut above and is only recognised as nothing once
    // parsed.
    json = ParseBounded<JsonFormError>(text, SaveDocument::MaxNestedDepth, "the text");
    return !json.is_null();
}

// The text is moved out of the document, which is dropped record by record as it is read.
std::optional<std::string> OptionalText(Json& record, const char* name) {
    auto found = record.find(name);
    if (found == record.end() || found->is_null()) {
        return std::nullopt;
    }
    if (!found->is_string()) {
        JsonForm::Unexpected(*found, "a JSON text or null");
    }
    return std::move(found->get_ref<std::string&>());
}

void Check(const EntitySerializeConfig& config, std::vector<std::optional<Json>>& slots,
           const std::vector<std::string>& names, const JsonSettings& settings,
           std::map<std::string, std::int64_t>& held) {
    if (config.CheckValues) {
        // RecordValues keeps references to its arguments, so it lives only for this one call. An
        // entry without a check accepts its values as they are.
        RecordValues values(config.Id, slots, names, settings, held);
        config.CheckValues(values);
    }
}

// Works in stages: take the texts out of the document, parse them into slots, let the check judge
// or cap the slots, then read the stored forms from them. The check has to come before the
// reading, or a capped value would reach the stored form uncapped. The record keeps its texts as
// they were in the file; a cap changes the slot only.
PersistEntityModel ReadRecord(Json& json, const EntitySerializeConfig& config,
                              const JsonSettings& settings,
                              std::map<std::string, std::int64_t>& held) {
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
        for (auto&& [name, text] : components->items()) {
            // A null component counts as absent and gets no place in the list.
            if (text.is_null()) {
                continue;
            }
            if (!text.is_string()) {
                throw JsonFormError("ComponentsJson: " + name + ": expected a JSON text, got " +
                                    text.type_name());
            }
            record.ComponentsJson->emplace_back(name, std::move(text.get_ref<std::string&>()));
        }
    }

    std::vector<std::optional<Json>> slots;
    if (config.SimpleModel) {
        slots.resize(1);
        Json nested;
        if (record.SimpleModelJson && ParseNested(*record.SimpleModelJson, nested)) {
            slots[0] = std::move(nested);
        }
        try {
            // The check runs even when the record has no text, so it may meet an empty slot; only
            // the reading below is skipped then.
            Check(config, slots, {std::string()}, settings, held);
            if (slots[0]) {
                record.SimpleModel = config.SimpleModel->ReadModel(*slots[0], settings);
            }
        } catch (const JsonFormError& error) {
            throw error.Within("SimpleModelJson");
        }
        return record;
    }
    // StoredForms runs parallel to ComponentsConfig: index k belongs to component k, and a
    // component that the record lacks leaves its place empty. The size is set before the early
    // return so that this also holds for a record without components.
    record.StoredForms.resize(config.ComponentsConfig.size());
    if (!record.ComponentsJson) {
        return record;
    }
    slots.resize(config.ComponentsConfig.size());
    std::vector<std::string> names;
    names.reserve(config.ComponentsConfig.size());
    // Goes by the configured components, so a text whose name is not configured stays in
    // ComponentsJson but is never parsed.
    for (std::size_t k = 0; k < config.ComponentsConfig.size(); ++k) {
        const ComponentSerializeConfig& component = config.ComponentsConfig[k];
        names.push_back(component.Name);
        for (const auto& [name, text] : *record.ComponentsJson) {
            if (name != component.Name) {
                continue;
            }
            Json nested;
            try {
                if (ParseNested(text, nested)) {
                    slots[k] = std::move(nested);
                }
            } catch (const JsonFormError& error) {
                throw error.Within("ComponentsJson: " + name);
            }
            break;
        }
    }
    // All the slots are filled by now, so one check can compare several components of the record.
    try {
        Check(config, slots, names, settings, held);
    } catch (const JsonFormError& error) {
        throw error.Within("ComponentsJson");
    }
    for (std::size_t k = 0; k < config.ComponentsConfig.size(); ++k) {
        if (!slots[k]) {
            continue;
        }
        try {
            record.StoredForms[k] = config.ComponentsConfig[k].Read(*slots[k], settings);
        } catch (const JsonFormError& error) {
            throw error.Within("ComponentsJson: " + names[k]);
        }
    }
    return record;
}

}  // namespace

std::string SaveDocument::TooLarge(std::uintmax_t bytes) {
    // Shifting by 20 bits divides by 1048576, which turns the limit into 64 MiB.
    return "the save file holds " + std::to_string(bytes) + " bytes, more than the " +
           std::to_string(MaxFileBytes >> 20) + " MiB a save file may hold";
}

// Only SimpleModelJson and ComponentsJson are written, not SimpleModel or StoredForms, so a change
// to a stored form reaches the file only once its text has been renewed.
std::string SaveDocument::Write(const ContextsStorageModel& model) {
    Json root = Json::object();
    root["Version"] = model.Version;
    Json& contexts = root["Contexts"] = Json::object();
    for (const auto& [id, entry] : model.Contexts) {
        Json& written = contexts[id] = Json::object();
        Json& entities = written["Entities"];
        if (!entry.Entities) {
            // Null and an empty array are kept apart: Read turns null back into an entry without
            // Entities and [] into one with no records.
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

namespace {

// Reads each record of the outer document as soon as the parser has it and drops it from the
// document, so the heap holds the file's text and the records read, never the parsed
// document of the whole file besides them. Deeper nesting than a save has is refused at once.
class RecordStream {
public:
    RecordStream(const std::vector<EntitySerializeConfig>& configs, const JsonSettings& settings,
                 std::map<std::string, std::int64_t>& held)
        : _configs(configs), _settings(settings), _held(held) {}

    // Called by the parser for each event. _depth counts the open containers, _keys[d] holds the
    // latest key met at depth d, and _arrays[d] tells whether the container there is an array.
    // Together they give the path: the root is depth 1, Contexts 2, an entry 3, its Entities array
    // 4 and a record 5.
    bool operator()(int at, Json::parse_event_t event, Json& parsed) {
        using Event = Json::parse_event_t;
        switch (event) {
            case Event::object_start:
            case Event::array_start:
                if (at >= SaveDocument::MaxDepth) {
                    throw SaveFileError("the save file nests deeper than " +
                                        std::to_string(SaveDocument::MaxDepth) +
                                        " levels, more than a save file ever does");
                }
                ++_depth;
                // Resizing also cuts off the keys and flags of deeper containers that have since
                // closed.
                _keys.resize(_depth + 1);
                _arrays.resize(_depth + 1);
                _arrays[_depth] = event == Event::array_start;
                return true;
            case Event::key:
                _keys[_depth] = parsed.get<std::string>();
                // A member named twice keeps its last value in the document: so do its records.
                if (_depth == 1 && _keys[1] == "Contexts") {
                    records.clear();
                } else if (_depth == 2 && _keys[1] == "Contexts") {
                    records[_keys[2]].clear();
                } else if (_depth == 3 && _keys[1] == "Contexts" && _keys[3] == "Entities") {
                    records[_keys[2]].clear();
                }
                return true;
            case Event::object_end:
            case Event::array_end: {
                // The array flags are needed beside the keys, because an array has no keys and its
                // place may still hold one from an earlier sibling. After an entry with
                // "Entities", an entry written as [[{}]] also reaches depth 5 with _keys[3] ==
                // "Entities"; _arrays[3] shows that its object is no record.
                const bool record = event == Event::object_end && _depth == 5 && _arrays[4] &&
                                    !_arrays[3] && !_arrays[2] && !_arrays[1] &&
                                    _keys[1] == "Contexts" && _keys[3] == "Entities";
                --_depth;
                return record ? Read(parsed) : true;
            }
            default:
                return true;
        }
    }

    // Per member of "Contexts": its records, read.
    std::map<std::string, std::vector<PersistEntityModel>> records;

private:
    // Returns false for known and unknown entries alike, which makes the parser discard the
    // finished object. Records of unknown entries are thus dropped with their nested texts
    // unparsed.
    bool Read(Json& json) {
        const EntitySerializeConfig* config = FindConfig(_configs, _keys[2]);
        if (config != nullptr) {
            std::vector<PersistEntityModel>& read = records[_keys[2]];
            try {
                read.push_back(ReadRecord(json, *config, _settings, _held));
            } catch (const JsonFormError& error) {
                // push_back has not run when ReadRecord throws, so the size is still the number of
                // records read before: after two of them the path says Entities[2].
                throw SaveFileError(error
                                        .Within("Contexts." + _keys[2] + ".Entities[" +
                                                std::to_string(read.size()) + "]")
                                        .what());
            }
        }
        return false;
    }

    const std::vector<EntitySerializeConfig>& _configs;
    const JsonSettings& _settings;
    std::map<std::string, std::int64_t>& _held;
    int _depth = 0;
    // Index 0 stands for the place outside the root, so that _depth can be used as the index
    // directly.
    std::vector<std::string> _keys{1};
    std::vector<bool> _arrays{false};
};

}  // namespace

ContextsStorageModel SaveDocument::Read(std::string_view text,
                                        const std::vector<EntitySerializeConfig>& configs,
                                        const JsonSettings& settings) {
    if (text.size() > MaxFileBytes) {
        throw SaveFileError(TooLarge(text.size()));
    }
    ContextsStorageModel model;
    // The stream counts capped values straight into model.Held, so the model has to exist before
    // it and outlast it.
    RecordStream stream(configs, settings, model.Held);
    Json root;
    try {
        // The parser takes its callback by value. Without std::ref it would fill a copy, and
        // stream.records would still be empty afterwards.
        root = Json::parse(text.begin(), text.end(), std::ref(stream));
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

    for (auto&& [id, json] : contexts->items()) {
        std::vector<PersistEntityModel> read;
        if (auto found = stream.records.find(id); found != stream.records.end()) {
            read = std::move(found->second);
        }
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
                // What is left in the array are the elements that were no records.
                if (!entities->empty()) {
                    throw SaveFileError(where + ".Entities[" + std::to_string(read.size()) +
                                        "]: expected an object, got " +
                                        entities->front().type_name());
                }
                // Reached for an empty array too, so Entities is then set but holds nothing. For a
                // null entry, or one whose Entities is null or absent, it stays unset.
                entry.Entities = std::move(read);
            }
        }
        if (model.Find(id) == nullptr) {
            model.Contexts.emplace_back(id, std::move(entry));
        }
    }
    // Goes by the configurations rather than the file's entries, since an entry missing from the
    // file would otherwise go unnoticed. Absent, null and empty all count as having no record.
    for (const EntitySerializeConfig& config : configs) {
        const PersistContextModel* entry = model.Find(config.Id);
        if (config.Required && (entry == nullptr || !entry->Entities || entry->Entities->empty())) {
            throw SaveFileError("the save file has no record of Contexts." + config.Id +
                                ": there is no game to begin from");
        }
    }
    return model;
}

}  // namespace Storage
