#pragma once

#include <any>
#include <atomic>
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/rtti/cached_cast.hpp"

namespace engine {

class Scene;

/// A scene object: a name, an own active state, a transform (which holds the hierarchy) and
/// ordered components. Made by a Scene, which owns it.
///
/// Active in the hierarchy means active itself and every ancestor active. Searches without
/// `includeInactive` skip objects that are not active in the hierarchy.
class GameObject final : public Object {
public:
    std::string name() const override { return name_; }
    /// Whether the object has this name, without copying it (path searches ask it of many).
    bool IsNamed(std::string_view name) const { return name_ == name; }
    /// Renaming changes what a search by path finds, so it counts as a change of structure,
    /// and of the parent's children.
    void SetName(std::string name) {
        name_ = std::move(name);
        ++structureVersion_;
        if (parentObject_ != nullptr) {
            ++parentObject_->childrenVersion_;
        } else {
            ++rootsVersion_;
        }
    }
    Scene& scene() const { return *scene_; }
    /// The named layer the object is on ("Default" unless set); ray-cast users sort by it.
    const std::string& layer() const { return layer_; }
    void SetLayer(std::string layer) { layer_ = std::move(layer); }
    Transform& transform() const { return *transform_; }
    /// Where the object stands in the engine's order: later objects have larger numbers.
    std::uint64_t creationOrder() const { return order_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const {
        RefreshHierarchyState();
        return activeInHierarchy_;
    }
    void SetActive(bool active);

    /// Whether Destroy was asked for this object or an ancestor; it stays present (and found
    /// by searches) until the end of the frame, but is no longer started or updated.
    bool isDestroyed() const {
        RefreshHierarchyState();
        return destroyedInHierarchy_;
    }

    /// Adds a component built from `args`. On an object of a running scene that is active in
    /// the hierarchy, its Awake and OnEnable run at once.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const;
    /// The last component that is a T: for one that is added once the object is built (a link
    /// to its record, say), which a search from the end then finds at once.
    template <class T>
    T* GetLastComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    /// This object first, then its descendants depth first in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// This object first, then its ancestors up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    /// Delivers the named notice to every component of this object that receives it, in
    /// component order, whether the object is active or not. No receiver is required; returns
    /// whether any component received it.
    bool SendMessage(std::string_view message, const std::any& argument = {});

    /// Runs `callback` when the object is finally destroyed, after its components' OnDestroy.
    void AddDestroyCallback(std::function<void()> callback);

    /// Changes whenever a component is added to or removed from the object, so that what a
    /// caller found among the components can be kept until then.
    std::uint64_t componentsVersion() const { return componentsVersion_; }
    /// Changes whenever any object changes parent or gains or loses a component, so that what
    /// a caller found walking up a hierarchy (the nearest canvas, say) can be kept until then.
    static std::uint64_t structureVersion() { return structureVersion_; }
    /// Changes at every change HierarchyVersion() reports (see hierarchy_version.hpp).
    static std::uint64_t hierarchyVersion() { return hierarchyVersion_; }
    /// A mark of the object and everything below it, for what a walk of its subtree found:
    /// once anything there changes as HierarchyVersion() reports (a parent, the place among
    /// siblings, an own active or destroyed state, a component), the object's mark differs from
    /// every mark read before. A new object's mark differs from every mark read before it was
    /// made, so a mark read of an object now gone is never taken for its successor's.
    std::uint64_t subtreeVersion() const {
        // Changes from now on are marked past what is read here.
        ++subtreeEpoch_;
        return subtreeStamp_;
    }
    /// Changes whenever a child of this object is added, taken away, moved among the others or
    /// renamed, so that what a caller found walking down by child names (an animator's path)
    /// can be kept until one of the objects it walked through changes so. It stays as it is
    /// when objects elsewhere change, or gain or lose components.
    std::uint64_t childrenVersion() const { return childrenVersion_; }
    /// Changes whenever an object that was made before becomes a root (moved out of its parent,
    /// or on its way to be freed), a root is renamed, or a scene is made or goes. Roots made
    /// since come last in their scenes: with them, it tells which roots a search by name finds,
    /// and that roots kept from the last search are still there.
    static std::uint64_t rootsVersion() { return rootsVersion_; }

private:
    friend class HierarchyLoader;
    friend class ObjectCopier;
    friend class PassList;
    friend class Scene;
    friend class Transform;
    friend void HierarchyChanged();

    /// `components` is room for that many components, its Transform included.
    GameObject(Scene& scene, std::string name, std::size_t components = 1);
    void Attach(std::unique_ptr<Component> component);
    void Remove(const Component& component);
    /// The first component from index `from` on that may do something in Update. Inline: the
    /// Update pass asks it of every object when it lists the updaters again, and when a change
    /// mid-pass makes it walk the rest object by object.
    std::size_t NextUpdater(std::size_t from) const {
        if (from >= 64) {
            return from;
        }
        const std::uint64_t rest = updaters_ >> from;
        return rest == 0 ? 64 : from + static_cast<std::size_t>(std::countr_zero(rest));
    }
    void SetUpdater(std::size_t index, bool mayUpdate) {
        if (index >= 64) {
            return;
        }
        const std::uint64_t bit = std::uint64_t{1} << index;
        updaters_ = mayUpdate ? (updaters_ | bit) : (updaters_ & ~bit);
    }
    /// Works out the active and destroyed states again when the hierarchy changed since they
    /// were last worked out, from the parent's (itself brought up to date first).
    void RefreshHierarchyState() const {
        if (hierarchyStamp_ != statesVersion_) {
            WorkOutHierarchyState();
        }
    }
    /// Called at every change to the object's own active or destroyed state or to its parent:
    /// the states worked out from them go stale for it and everything below it.
    void StatesChanged() const;
    /// A change to the object's own active or destroyed state or to its parent: what was found
    /// walking the hierarchies goes stale (HierarchyChanged), and so do the states below it.
    void OwnStateOrParentChanged() const;
    /// A change to the object's subtree: its mark and those above it move on. The marks up to
    /// the first one already moved on since the last reading: those above it moved with it.
    void SubtreeChanged() const {
        const std::uint64_t epoch = subtreeEpoch_.load(std::memory_order_relaxed);
        for (const GameObject* at = this; at != nullptr && at->subtreeStamp_ != epoch;
             at = at->parentObject_) {
            at->subtreeStamp_ = epoch;
        }
    }
    void WorkOutHierarchyState() const;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;
    template <class T>
    void CollectInParents(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    // What the frame's passes read of every object comes first, so that it shares few cache
    // lines.
    bool activeSelf_ = true;
    bool live_ = false;
    bool destroyRequested_ = false;
    // The states that depend on the ancestors, as last worked out, and the states' version
    // then: the passes ask them before every component they call, and walking up the parents
    // each time was a tenth of a frame. A change to an own state or a parent makes the objects
    // below forget them, or moves the version on (see StatesChanged); components and sibling
    // order come and go without touching them, as they decide no object's states.
    mutable bool activeInHierarchy_ = true;
    mutable bool destroyedInHierarchy_ = false;
    static constexpr std::uint64_t kStatesUnknown = ~std::uint64_t{0};
    mutable std::uint64_t hierarchyStamp_ = kStatesUnknown;
    // Components not yet started, and those whose Update may do something: a frame's Start
    // and Update passes skip objects that have none.
    std::uint32_t unstarted_ = 0;
    std::uint32_t updating_ = 0;
    // Bit k: component k may do something in Update (past the 64th, each is looked at), so
    // that the Update pass reads no component that has nothing to do.
    std::uint64_t updaters_ = 0;
    // Whether the scene's Start and Update passes list the object.
    bool startListed_ = false;
    bool updateListed_ = false;
    // Place in the scene's order of creation.
    std::uint64_t order_ = 0;
    // The parent's object, kept by the Transform: the passes' active and destroyed checks walk
    // up objects without reading their transforms.
    GameObject* parentObject_ = nullptr;
    // Next to the parent: a state machine's tick reads both.
    std::uint64_t componentsVersion_ = 0;
    // See subtreeVersion(): the epoch moves on at every reading, and a change marks the object
    // and its ancestors with the epoch of the change.
    mutable std::uint64_t subtreeStamp_ = 0;
    // Only this object's own: a single frame's thread changes it.
    std::uint64_t childrenVersion_ = 0;
    // Shared by every engine in the process, which may run in threads of their own: a lost
    // increment could bring a count back to a value some cache was filled at.
    static std::atomic<std::uint64_t> structureVersion_;
    static std::atomic<std::uint64_t> hierarchyVersion_;
    static std::atomic<std::uint64_t> statesVersion_;
    static std::atomic<std::uint64_t> subtreeEpoch_;
    static std::atomic<std::uint64_t> rootsVersion_;
    Transform* transform_;
    std::vector<std::unique_ptr<Component>> components_;
    Scene* scene_;
    std::string name_;
    std::string layer_ = "Default";
    std::vector<std::function<void()>> destroyCallbacks_;
    // Set once its components are finished, just before the scene deletes the object.
    bool finished_ = false;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    static_assert(!std::is_same_v<T, Transform>, "every object already has its one Transform");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    if constexpr (std::is_default_constructible_v<T>) {
        // Lets Instantiate make a fresh T for the copy; its fields are then copied by Fields.
        added.copyFactory_ = [](GameObject& object) -> Component& {
            return object.AddComponent<T>();
        };
    }
    Attach(std::move(component));
    return added;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if (auto* found = rtti::CachedCast<T>(component.get())) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
T* GameObject::GetLastComponent() const {
    for (auto at = components_.rbegin(); at != components_.rend(); ++at) {
        if (auto* found = rtti::CachedCast<T>(at->get())) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (auto* match = rtti::CachedCast<T>(component.get())) {
            found.push_back(match);
        }
    }
    return found;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive,
                                   bool firstOnly) const {
    // An object that is not active in the hierarchy has no active descendants either.
    if (!includeInactive && !activeInHierarchy()) {
        return;
    }
    for (const auto& component : components_) {
        if (auto* match = rtti::CachedCast<T>(component.get())) {
            out.push_back(match);
            if (firstOnly) {
                return;
            }
        }
    }
    for (Transform* child : transform_->children()) {
        child->gameObject().CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) {
            return;
        }
    }
}

template <class T>
void GameObject::CollectInParents(std::vector<T*>& out, bool includeInactive,
                                  bool firstOnly) const {
    for (const Transform* at = transform_; at != nullptr; at = at->parent()) {
        const GameObject& object = at->gameObject();
        if (!includeInactive && !object.activeInHierarchy()) {
            continue;
        }
        for (const auto& component : object.components_) {
            if (auto* match = rtti::CachedCast<T>(component.get())) {
                out.push_back(match);
                if (firstOnly) {
                    return;
                }
            }
        }
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, false);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    std::vector<T*> found;
    CollectInParents(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> found;
    CollectInParents(found, includeInactive, false);
    return found;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

inline bool Component::isDestroyed() const {
    return destroyRequested_ || gameObject_->isDestroyed();
}

}  // namespace engine
