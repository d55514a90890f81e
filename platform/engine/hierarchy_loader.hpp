#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/file_reference_codec.hpp"

namespace engine {

class ComponentRegistry;
class Scene;

/// Builds scene objects from their description in a scene or template file, in two steps so
/// that fields may refer to any object of the file. An object description:
///
///     {"name": "Guest", "id": "guest", "layer": "Interact", "active": true,
///      "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
///      "components": [{"type": "UnitView", "fields": {"Head": "#head"}}],
///      "children": [ ...object descriptions... ]}
///
/// Every key may be left out; position, rotation (Euler degrees) and scale are local. Objects
/// are built not yet live: the caller brings them to life.
class HierarchyLoader {
public:
    HierarchyLoader(const ComponentRegistry& components, std::string file,
                    FileReferenceCodec::AssetLookup assets);

    /// Step 1: the object, its components with default fields, and its children. `path` is
    /// the description's place in the file, for errors.
    GameObject& Build(Scene& scene, const nlohmann::json& description, Transform* parent,
                      const std::string& path);
    /// Step 2: reads every built component's fields.
    void ReadFields();

private:
    struct PendingFields {
        Component* component;
        nlohmann::json fields;
        std::string path;
    };

    const ComponentRegistry& components_;
    std::string file_;
    FileReferenceCodec::LocalObjects locals_;
    FileReferenceCodec codec_;
    std::vector<PendingFields> pending_;
};

}  // namespace engine
