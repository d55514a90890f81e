#pragma once

#include <utility>
#include <vector>

#include "platform/engine/copy_fields.hpp"

namespace engine {

class Scene;

/// Copies a scene object and its subtree into a scene, for Instantiate.
class ObjectCopier {
public:
    /// The copy is built not yet live. Raises std::logic_error for a component whose class
    /// cannot be made afresh (no default constructor); nothing of the copy stays behind then.
    static GameObject& Copy(const GameObject& original, Scene& scene, Transform* parent);

private:
    using ComponentPairs = std::vector<std::pair<const Component*, Component*>>;

    static GameObject& CopyWith(const GameObject& original, Scene& scene, Transform* parent,
                                CopyCodec& codec, ComponentPairs& pairs);
    static void CopyObject(const GameObject& original, Scene& scene, Transform* parent,
                           GameObject*& root, CopyCodec& codec, ComponentPairs& pairs);
};

}  // namespace engine
