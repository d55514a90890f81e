#include "platform/engine/asset_database.hpp"

#include <algorithm>
#include <deque>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "platform/engine/asset_type_registry.hpp"
#include "platform/engine/copy_fields.hpp"
#include "platform/engine/file_reference_codec.hpp"
#include "platform/engine/hierarchy_loader.hpp"
#include "platform/engine/template_asset.hpp"

namespace engine {

namespace {

std::string Join(const std::string& path, const char* key) {
    return path.empty() ? std::string(key) : path + "." + key;
}

// The parser keeps the last of a key given twice in one object and drops the others without a
// word; this builds the document as the parser does and refuses such a key by its place, written
// as the fields' paths are ("[2].fields._price"). The levels' key lists are kept for reuse: a
// content load opens many small objects.
class DuplicateKeys : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
    using Dom = nlohmann::detail::json_sax_dom_parser<nlohmann::json>;

public:
    DuplicateKeys(nlohmann::json& document, std::string file)
        : Dom(document), file_(std::move(file)) {}

    bool start_object(std::size_t size) {
        Open(false);
        return Dom::start_object(size);
    }
    bool start_array(std::size_t size) {
        Open(true);
        return Dom::start_array(size);
    }
    bool end_object() {
        Close();
        return Dom::end_object();
    }
    bool end_array() {
        Close();
        return Dom::end_array();
    }
    bool key(string_t& key) {
        std::vector<std::string>& keys = frames_[depth_ - 1].keys;
        const bool twice = std::find(keys.begin(), keys.end(), key) != keys.end();
        keys.push_back(key);
        if (twice) {
            throw AssetError(file_, Path(), "the key is given twice in one object");
        }
        return Dom::key(key);
    }
    bool null() { return Next(Dom::null()); }
    bool boolean(bool value) { return Next(Dom::boolean(value)); }
    bool number_integer(number_integer_t value) { return Next(Dom::number_integer(value)); }
    bool number_unsigned(number_unsigned_t value) { return Next(Dom::number_unsigned(value)); }
    bool number_float(number_float_t value, const string_t& text) {
        return Next(Dom::number_float(value, text));
    }
    bool string(string_t& value) { return Next(Dom::string(value)); }
    bool binary(binary_t& value) { return Next(Dom::binary(value)); }

private:
    // Reading, copying and building a document go down it by recursion, and a document nested
    // a hundred thousand levels would overflow the stack; the shipped content nests 28. An
    // error shows the path down to the first levels.
    static constexpr std::size_t kMaxDepth = 1000;
    static constexpr std::size_t kShownLevels = 8;

    struct Frame {
        bool array = false;
        std::size_t index = 0;
        std::vector<std::string> keys;  // in order: the last is the one being read
    };

    void Open(bool array) {
        if (depth_ == kMaxDepth) {
            throw AssetError(file_, Path(kShownLevels) + "...",
                             "nested deeper than " + std::to_string(kMaxDepth) + " levels");
        }
        if (depth_ == frames_.size()) {
            frames_.emplace_back();
        }
        Frame& frame = frames_[depth_++];
        frame.array = array;
        frame.index = 0;
        frame.keys.clear();
    }
    void Close() {
        --depth_;
        Next(true);
    }
    bool Next(bool ok) {
        if (depth_ > 0 && frames_[depth_ - 1].array) {
            ++frames_[depth_ - 1].index;
        }
        return ok;
    }

    std::string Path(std::size_t levels = kMaxDepth) const {
        std::string path;
        for (std::size_t level = 0; level < std::min(depth_, levels); ++level) {
            const Frame& frame = frames_[level];
            if (frame.array) {
                path += "[" + std::to_string(frame.index) + "]";
            } else {
                path = Join(path, frame.keys.back().c_str());
            }
        }
        return path;
    }

    std::string file_;
    std::vector<Frame> frames_;
    std::size_t depth_ = 0;
};

nlohmann::json ParseFile(const std::filesystem::path& file) {
    // A named pipe would block the open until something writes to it, and a folder opens and
    // reads as nothing.
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        throw AssetError(file.string(), {}, "not a regular file");
    }
    std::ifstream in(file);
    if (!in) {
        throw AssetError(file.string(), {}, "cannot open the file");
    }
    try {
        nlohmann::json document;
        DuplicateKeys reader(document, file.string());
        nlohmann::json::sax_parse(in, &reader);
        return document;
    } catch (const nlohmann::json::exception& error) {
        // Besides syntax, the parser refuses a number too large for a double (1e999) with an
        // error of its own kind.
        throw AssetError(file.string(), {}, "invalid JSON: " + JsonProblem(error));
    }
}

/// One entry of the files being loaded, kept aside until every file has been read.
struct Staged {
    std::string file;
    std::string path;
    std::unique_ptr<Asset> asset;
    nlohmann::json fields;
    std::unique_ptr<HierarchyLoader> loader;
};

}  // namespace

AssetDatabase::AssetDatabase(const AssetTypeRegistry& types, const ComponentRegistry& components)
    : types_(types), components_(components) {}

AssetDatabase::~AssetDatabase() = default;

void AssetDatabase::LoadFolder(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder)) {
        throw AssetError(folder.string(), {}, "no such folder");
    }
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder)) {
        // A folder named *.json is walked as a folder; any other entry with the extension is
        // read, so that a named pipe or a link to nothing is refused by its name rather than
        // passed over, with its entries missing.
        std::error_code ec;
        if (item.path().extension() == ".json" && !item.is_directory(ec)) {
            files.push_back(item.path());
        }
    }
    std::sort(files.begin(), files.end());
    LoadFiles(files);
}

void AssetDatabase::LoadFiles(const std::vector<std::filesystem::path>& files) {
    std::deque<Staged> staged;  // a deque, so stagedIds may point into it
    std::map<std::string, Staged*, std::less<>> stagedIds;
    std::map<std::string, SceneDocument, std::less<>> stagedScenes;

    const FileReferenceCodec::AssetLookup lookup = [&](std::string_view id) -> Object* {
        if (const auto found = stagedIds.find(id); found != stagedIds.end()) {
            return Referable(found->second->asset.get());
        }
        return ResolveReference(id);
    };
    FileReferenceCodec envelopeCodec(lookup, nullptr);

    // Step 1: every entry of every file exists, so that references can go in any direction.
    for (const auto& path : files) {
        const std::string file = path.string();
        nlohmann::json document = ParseFile(path);
        std::vector<std::pair<std::string, nlohmann::json*>> entries;
        if (document.is_array()) {
            for (std::size_t i = 0; i < document.size(); ++i) {
                entries.emplace_back("[" + std::to_string(i) + "]", &document[i]);
            }
        } else {
            entries.emplace_back("", &document);
        }

        for (auto& [at, entry] : entries) {
            std::string type;
            std::string id;
            nlohmann::json fields = nlohmann::json::object();
            nlohmann::json root;
            std::vector<nlohmann::json> objects;
            FieldVisitor envelope(FieldVisitor::Mode::Read, *entry, envelopeCodec, file, at);
            envelope("type", type);
            envelope("id", id);
            if (type.empty()) {
                envelope.Fail(Join(at, "type"), "missing asset type");
            }
            if (id.empty()) {
                envelope.Fail(Join(at, "id"), "missing identifier");
            }

            if (type == "Scene") {
                envelope("objects", objects);
                envelope.CheckAllRead();
                const SceneDocument* known = FindScene(id);
                if (const auto found = stagedScenes.find(id); found != stagedScenes.end()) {
                    known = &found->second;
                }
                if (known != nullptr) {
                    envelope.Fail(Join(at, "id"),
                                  "scene \"" + id + "\" is already defined in " + known->file);
                }
                stagedScenes.emplace(id, SceneDocument{id, file, nlohmann::json(objects)});
                continue;
            }

            if (const auto found = stagedIds.find(id); found != stagedIds.end()) {
                envelope.Fail(Join(at, "id"), "identifier \"" + id + "\" is already used in " +
                                                  found->second->file);
            }
            if (const auto found = byId_.find(id); found != byId_.end()) {
                const std::string& owner = assets_[found->second].file;
                envelope.Fail(Join(at, "id"), "identifier \"" + id + "\" is already used" +
                                                  (owner.empty() ? "" : " in " + owner));
            }

            Staged item{file, at, nullptr, nlohmann::json::object(), nullptr};
            if (type == "Template") {
                envelope("root", root);
                envelope.CheckAllRead();
                if (root.is_null()) {
                    envelope.Fail(Join(at, "root"), "missing root object");
                }
                std::unique_ptr<Template> made(new Template());
                item.loader = std::make_unique<HierarchyLoader>(components_, file, lookup);
                made->root_ = &item.loader->Build(*made->scene_, root, nullptr, Join(at, "root"));
                item.asset = std::move(made);
            } else {
                envelope("fields", fields);
                envelope.CheckAllRead();
                item.asset = types_.Create(type);
                if (item.asset == nullptr) {
                    envelope.Fail(Join(at, "type"), "unknown asset type \"" + type + "\"");
                }
                item.fields = std::move(fields);
            }
            item.asset->id_ = id;
            staged.push_back(std::move(item));
            stagedIds.emplace(id, &staged.back());
        }
    }

    // Step 2: fields, with every identifier known.
    for (Staged& item : staged) {
        if (item.loader != nullptr) {
            item.loader->ReadFields();
            continue;
        }
        FileReferenceCodec codec(lookup, nullptr);
        FieldVisitor fields(FieldVisitor::Mode::Read, item.fields, codec, item.file,
                            Join(item.path, "fields"));
        item.asset->Fields(fields);
        fields.CheckAllRead();
    }

    for (Staged& item : staged) {
        Keep(std::move(item.asset), item.file);
    }
    for (auto& [name, scene] : stagedScenes) {
        scenes_.emplace(name, std::move(scene));
    }
}

void AssetDatabase::Keep(std::unique_ptr<Asset> asset, std::string file) {
    if (asset->id().empty()) {
        throw std::invalid_argument("an asset needs an identifier");
    }
    if (byId_.find(asset->id()) != byId_.end()) {
        throw std::invalid_argument("identifier \"" + asset->id() + "\" is already used");
    }
    byId_.emplace(asset->id(), assets_.size());
    assets_.push_back({std::move(asset), std::move(file)});
}

std::string_view AssetDatabase::FileOf(const Asset& asset) const {
    const auto found = byId_.find(asset.id());
    if (found == byId_.end() || assets_[found->second].asset.get() != &asset) {
        return {};
    }
    return assets_[found->second].file;
}

Object* AssetDatabase::Referable(Asset* asset) {
    if (auto* made = dynamic_cast<Template*>(asset)) {
        return &made->root();
    }
    return asset;
}

Asset* AssetDatabase::Find(std::string_view id) const {
    const auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : assets_[found->second].asset.get();
}

Object* AssetDatabase::ResolveReference(std::string_view id) const {
    Asset* asset = Find(id);
    return asset == nullptr ? nullptr : Referable(asset);
}

GameObject* AssetDatabase::FindTemplate(std::string_view id) const {
    auto* found = dynamic_cast<Template*>(Find(id));
    return found == nullptr ? nullptr : &found->root();
}

const SceneDocument* AssetDatabase::FindScene(std::string_view name) const {
    const auto found = scenes_.find(name);
    return found == scenes_.end() ? nullptr : &found->second;
}

std::unique_ptr<Asset> AssetDatabase::Instantiate(const Asset& original) const {
    std::unique_ptr<Asset> copy = types_.CreateSameType(original);
    if (copy == nullptr) {
        throw std::invalid_argument("cannot copy asset \"" + original.id() + "\": its type " +
                                    TypeName(typeid(original)) + " is not registered");
    }
    copy->id_ = original.id_;
    CopyCodec codec;
    CopyFields(original, *copy, codec);
    return copy;
}

}  // namespace engine
