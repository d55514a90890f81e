#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/address_set.hpp"
#include "platform/engine/component_index.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/object.hpp"
#include "platform/engine/pass_list.hpp"

namespace engine {

class Engine;
class IInjector;

/// Owns scene objects and runs their life cycle. A scene made by the Engine runs: its objects
/// get life-cycle calls, and destroys are deferred to the end of the frame. A scene made
/// directly (as templates hold their hierarchies) never runs: its components get no calls and
/// Destroy takes effect at once.
///
/// The engine's order of objects is creation order; searches, Start and Update follow it,
/// and each object's components in the order added.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    /// The engine running this scene, or nullptr.
    Engine* engine() const { return engine_; }
    bool isRunning() const { return engine_ != nullptr; }

    /// A new empty object, active, as the last child of `parent` (or a root).
    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);

    /// An independent copy of `original` and its subtree (from any scene, templates included)
    /// under `parent`, keeping the original's local position, rotation and scale. Component
    /// fields are copied through `Fields`: references into the copied subtree point to the
    /// copy, other references stay. With an injector, the copy is injected before any of its
    /// components wakes up.
    GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr,
                            IInjector* injector = nullptr);

    /// Destroys the object and its subtree at the end of the frame.
    void Destroy(GameObject& object);
    /// Destroys one component at the end of the frame; a Transform cannot be destroyed.
    void Destroy(Component& component);

    /// The objects without a parent, in the engine's order.
    std::vector<GameObject*> rootObjects() const { return roots_; }
    /// The same without a copy, for a caller that only reads it before the roots change again.
    const std::vector<GameObject*>& roots() const { return roots_; }
    /// Every object, in the engine's order.
    std::vector<GameObject*> objects() const;

    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;

private:
    friend class Engine;
    friend class GameObject;
    friend class HierarchyLoader;
    friend class ObjectCopier;
    friend class Transform;

    using ActiveStates = std::vector<std::pair<GameObject*, bool>>;

    Scene(std::string name, Engine& engine);

    /// A new object, not yet live: BringToLife wakes it once it is built. `components` is room
    /// for that many, its Transform included.
    GameObject& NewObject(std::string name, Transform* parent, std::size_t components = 1);
    /// Marks a freshly built subtree live and wakes what is active in it.
    void BringToLife(GameObject& root);
    void Erase(GameObject& root);
    /// Removes the objects from the object list, the root list and the passes' lists;
    /// `oldest` is the least creation order among them.
    void Forget(const AddressSet<GameObject>& gone, std::uint64_t oldest);
    /// Keeps the root list when `object` leaves its parent (`isRoot`) or gets one.
    void SetRoot(GameObject& object, bool isRoot);

    static std::vector<GameObject*> Subtree(GameObject& root);
    /// Raises std::logic_error when `parent` is being destroyed: a finished object is deleted
    /// at the end of its frame with the subtree it had then, so nothing may be made under it.
    static void RequireParentStays(const std::string& name, const Transform* parent);
    static ActiveStates Snapshot(GameObject& root);
    void ApplyActivation(const ActiveStates& before);
    void WakeAndEnable(GameObject& object);
    void DisableComponents(GameObject& object);
    void FinishComponent(Component& component);
    void OnComponentAttached(Component& component);

    void StartNewComponents();
    void UpdateComponents();
    /// Lists, for the Update walk, the components of the update pass's objects that may be
    /// called, in the engine's order.
    void ListUpdaters(std::uint64_t limit);
    /// Notes a component just started, for the Update walk: it may be called from now on.
    void NoteStarted(GameObject& object, std::size_t index);
    /// Lists, for the Update walk, the started components of objects just switched on.
    void NoteSwitchedOn(const std::vector<GameObject*>& objects);
    /// Drops from the Update walk's list the components of an object just switched off.
    void NoteSwitchedOff(const GameObject& object);
    /// Makes the Update walk's list unknown: a component went, and the indices after it moved.
    void ForgetUpdaters();
    /// Called before the Update walk's list changes: a walk in progress keeps the place of the
    /// component it is calling.
    void HoldWalkPosition();
    /// Called after: a walk in progress goes on from the first entry after that place.
    void RefindWalkPosition();
    /// The Update walk of one object, from its component `from` on.
    void UpdateObject(GameObject& object, std::size_t from);
    /// Applies the deferred destroys; false when there were none.
    bool ApplyDestroys();
    void SendFocus(bool focused);
    void SendQuit();
    void DestroyAll();

    template <class F>
    void Call(F&& action);
    /// Visits the enabled components of `object` that `wanted` accepts, in order, while the
    /// object is live, active and not destroyed; `next(k)` is the first index from k on worth
    /// looking at. `visit` gets the component and its index.
    template <class Next, class Wanted, class F>
    void VisitEnabled(GameObject& object, Next&& next, Wanted&& wanted, F&& visit);
    /// Visits every enabled component of the live, active objects, in the engine's order.
    template <class F>
    void ForEachEnabledComponent(F&& visit);

    std::string name_;
    Engine* engine_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::uint64_t nextOrder_ = 0;
    // The objects without a parent, in the engine's order: searches by path start from them
    // many times a frame, and a sweep over every object to find them was most of a frame.
    std::vector<GameObject*> roots_;
    // The objects with components to start, and with components whose Update may do
    // something: a frame's passes visit only these.
    PassList startPass_{&GameObject::unstarted_, &GameObject::startListed_};
    PassList updatePass_{&GameObject::updating_, &GameObject::updateListed_};
    // What the Update walk calls, each component with its index on its object, in the walk's
    // order: the started components that may do something, of the objects the update pass
    // found active. Once listed, a frame's walk calls down this list and checks each entry
    // as the pass would, instead of going object by object. A component that starts, and the
    // components of an object switched on, are added in place; an object switched off or gone
    // takes its components along; a component that goes makes the list unknown: a walk in
    // progress then goes on object by object from where it is, and the next walk lists it
    // again.
    struct Updater {
        Component* component;
        std::size_t index;
    };
    std::vector<Updater> updaters_;
    bool updatersKnown_ = false;
    // The walk in progress: the next entry, set before each call. A call that changes the
    // list moves it (`walkMoved_`) to the first entry after the place of the component called
    // (`walkAt_`), so that the walk calls what is listed ahead of that component (as the pass
    // visits the objects switched on ahead of it), and not what is listed behind; or it makes
    // the list unknown (also `walkMoved_`).
    bool walking_ = false;
    bool walkMoved_ = false;
    std::size_t walkNext_ = 0;
    std::pair<std::uint64_t, std::size_t> walkAt_{0, 0};
    // What the type searches found, kept until a component of the type comes or goes.
    mutable ComponentIndex index_;
    std::vector<WeakRef<GameObject>> pendingObjects_;
    std::vector<WeakRef<Component>> pendingComponents_;
    bool unloading_ = false;
};

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    for (const auto& entry : index_.Of<T>(objects_)) {
        if (includeInactive || entry.object->activeInHierarchy()) {
            found.push_back(entry.component);
        }
    }
    return found;
}

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
    for (const auto& entry : index_.Of<T>(objects_)) {
        if (includeInactive || entry.object->activeInHierarchy()) {
            return entry.component;
        }
    }
    return nullptr;
}

/// Destroys `object` in its own scene (see Scene::Destroy).
void Destroy(GameObject& object);
void Destroy(Component& component);
/// Instantiates `original` into the scene of `parent`, under it.
GameObject& Instantiate(const GameObject& original, Transform& parent,
                        IInjector* injector = nullptr);

}  // namespace engine
