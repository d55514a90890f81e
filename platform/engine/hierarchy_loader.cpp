/*
 * Turns JSON object descriptions into scene objects in two passes that share the loader's state.
 * Build recurses through the children, recording ids in locals_ and each component's unread fields
 * in pending_. ReadFields then fills the components, with codec_ holding a pointer to that same
 * locals_. Run it after every Build whose objects the fields may name.
 */
#include "platform/engine/hierarchy_loader.hpp"

#include "platform/engine/component_registry.hpp"
#include "platform/engine/rotation.hpp"
#include "platform/engine/scene.hpp"

namespace engine {

namespace {

// With an empty path, "children" and 2 give "children[2]"; with that as the path, "components" and
// 0 give "children[2].components[0]".
std::string Indexed(const std::string& path, const char* key, std::size_t index) {
    return (path.empty() ? std::string() : path + ".") + key + "[" + std::to_string(index) + "]";
}

/// The list under `key`, an empty one when the key is absent.
const nlohmann::json& ListOf(FieldVisitor& keys, const char* key) {
    // Static because it is returned by reference and Build goes on using it after the call.
    static const nlohmann::json none = nlohmann::json::array();
    const nlohmann::json* found = keys.Find(key);
    if (found == nullptr) {
        return none;
    }
    if (!found->is_array()) {
        keys.Fail(keys.Join(key), "expected an array");
    }
    return *found;
}

}  // namespace

// The codec keeps the address of this loader's own map, so the loader must stay where it was
// built.
HierarchyLoader::HierarchyLoader(const ComponentRegistry& components, std::string file,
                                 FileReferenceCodec::AssetLookup assets)
    : components_(components), file_(std::move(file)), codec_(std::move(assets), &locals_) {}

GameObject& HierarchyLoader::Build(Scene& scene, const nlohmann::json& description,
                                   Transform* parent, const std::string& path) {
    std::string name = "GameObject";
    std::string id;
    std::string layer = "Default";
    bool active = true;
    glm::vec3 position{0, 0, 0};
    glm::vec3 rotation{0, 0, 0};
    glm::vec3 scale{1, 1, 1};

    FieldVisitor keys(FieldVisitor::Mode::Read, const_cast<nlohmann::json&>(description), codec_,
                      file_, path);
    keys("name", name);
    keys("id", id);
    keys("layer", layer);
    keys("active", active);
    keys("position", position);
    keys("rotation", rotation);
    keys("scale", scale);
    // Components and children are walked where they stand: a copy of them would copy the
    // whole subtree again at every level.
    const nlohmann::json& components = ListOf(keys, "components");
    const nlohmann::json& children = ListOf(keys, "children");
    keys.CheckAllRead();

    GameObject& object = scene.NewObject(name, parent);
    // Set directly, since SetActive would also have the scene apply the activation; the stale
    // marking it does must then be called by hand.
    object.activeSelf_ = active;
    object.OwnStateOrParentChanged();
    object.layer_ = std::move(layer);
    object.transform().SetLocalPosition(position);
    object.transform().SetLocalRotation(Euler(rotation));
    object.transform().SetLocalScale(scale);
    // emplace keeps the first entry and yields false for a repeated id. The map lasts across Build
    // calls, so ids must differ between them too.
    if (!id.empty() && !locals_.emplace(id, &object).second) {
        keys.Fail((path.empty() ? "" : path + ".") + "id",
                  "object id \"" + id + "\" is used twice in this file");
    }

    for (std::size_t i = 0; i < components.size(); ++i) {
        const std::string at = Indexed(path, "components", i);
        std::string type;
        nlohmann::json fields = nlohmann::json::object();
        FieldVisitor entry(FieldVisitor::Mode::Read, const_cast<nlohmann::json&>(components[i]),
                           codec_, file_, at);
        entry("type", type);
        entry("fields", fields);
        entry.CheckAllRead();
        if (type.empty()) {
            entry.Fail(at + ".type", "missing component type");
        }
        Component* component = components_.Create(type, object);
        if (component == nullptr) {
            entry.Fail(at + ".type", "unknown component type \"" + type + "\"");
        }
        // The entry owns its JSON, so the description may go before ReadFields, but the component
        // must still exist then.
        pending_.push_back({component, std::move(fields), at + ".fields"});
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        Build(scene, children[i], &object.transform(), Indexed(path, "children", i));
    }
    return object;
}

void HierarchyLoader::ReadFields() {
    for (PendingFields& pending : pending_) {
        FieldVisitor fields(FieldVisitor::Mode::Read, pending.fields, codec_, file_, pending.path);
        pending.component->Fields(fields);
        fields.CheckAllRead();
    }
    // A later ReadFields then skips these components, while locals_ stays, so fields built later
    // can still name these objects.
    pending_.clear();
}

}  // namespace engine
