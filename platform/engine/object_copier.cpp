#include "platform/engine/object_copier.hpp"

#include <stdexcept>

#include "platform/engine/scene.hpp"

namespace engine {

namespace {

/// What a copy works with, kept from copy to copy so that each one allocates nothing for it.
struct Workspace {
    CopyCodec codec;
    std::vector<std::pair<const Component*, Component*>> pairs;
    bool busy = false;
};

}  // namespace

GameObject& ObjectCopier::Copy(const GameObject& original, Scene& scene, Transform* parent) {
    thread_local Workspace kept;
    if (kept.busy) {
        // A copy made while another is being made (by a component as it is built or read)
        // works on its own.
        Workspace own;
        return CopyWith(original, scene, parent, own.codec, own.pairs);
    }
    kept.busy = true;
    struct Release {
        Workspace& workspace;
        ~Release() {
            workspace.codec.Reset();
            workspace.pairs.clear();
            workspace.busy = false;
        }
    } release{kept};
    return CopyWith(original, scene, parent, kept.codec, kept.pairs);
}

GameObject& ObjectCopier::CopyWith(const GameObject& original, Scene& scene, Transform* parent,
                                   CopyCodec& codec, ComponentPairs& pairs) {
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
    copy.OwnStateOrParentChanged();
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
