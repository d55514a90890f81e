#include "platform/engine/object_copier.hpp"

#include <stdexcept>

#include "platform/engine/hierarchy_version.hpp"
#include "platform/engine/scene.hpp"

namespace engine {

GameObject& ObjectCopier::Copy(const GameObject& original, Scene& scene, Transform* parent) {
    CopyCodec codec;
    ComponentPairs pairs;
    pairs.reserve(8);
    GameObject* root = nullptr;
    try {
        CopyObject(original, scene, parent, root, codec, pairs);
        // Fields last: by now every object of the copy exists, so references inside the
        // subtree can be pointed at their copies.
        for (const auto& [from, to] : pairs) {
            CopyFields(*from, *to, codec);
        }
    } catch (...) {
        if (root != nullptr) {
            scene.Erase(*root);
        }
        throw;
    }
    return *root;
}

void ObjectCopier::CopyObject(const GameObject& original, Scene& scene, Transform* parent,
                              GameObject*& root, CopyCodec& codec, ComponentPairs& pairs) {
    GameObject& copy = scene.NewObject(original.name(), parent, original.components_.size());
    if (root == nullptr) {
        root = &copy;
    }
    copy.activeSelf_ = original.activeSelf_;
    HierarchyChanged();
    copy.StatesChanged();
    copy.layer_ = original.layer_;
    const Transform& from = original.transform();
    Transform& to = copy.transform();
    to.localPosition_ = from.localPosition_;
    to.localRotation_ = from.localRotation_;
    to.localScale_ = from.localScale_;
    to.Moved();
    codec.Map(&original, &copy);
    codec.Map(&from, &to);

    for (const auto& component : original.components_) {
        if (component.get() == &from) {
            continue;
        }
        if (component->copyFactory_ == nullptr) {
            throw std::logic_error("cannot instantiate " + component->ToString() +
                                   ": its class has no default constructor");
        }
        Component& made = component->copyFactory_(copy);
        codec.Map(component.get(), &made);
        pairs.emplace_back(component.get(), &made);
    }
    for (const Transform* child : from.children()) {
        CopyObject(child->gameObject(), scene, &to, root, codec, pairs);
    }
}

}  // namespace engine
