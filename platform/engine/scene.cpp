#include "platform/engine/scene.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/engine/engine.hpp"
#include "platform/engine/erase_from.hpp"
#include "platform/engine/hierarchy_version.hpp"
#include "platform/engine/injector.hpp"
#include "platform/engine/object_copier.hpp"

namespace engine {

// A new scene's roots precede those of the scenes loaded after it.
Scene::Scene(std::string name) : name_(std::move(name)) {
    ++GameObject::rootsVersion_;
}

Scene::Scene(std::string name, Engine& engine) : name_(std::move(name)), engine_(&engine) {
    ++GameObject::rootsVersion_;
}

Scene::~Scene() {
    // Its objects go with it, none of them relinked or destroyed one by one: what was found
    // among them must be looked for again.
    ++GameObject::structureVersion_;
    HierarchyChanged();
    ++GameObject::statesVersion_;
    ++GameObject::rootsVersion_;
}

template <class F>
void Scene::Call(F&& action) {
    engine_->log().Guarded(std::forward<F>(action));
}

GameObject& Scene::NewObject(std::string name, Transform* parent, std::size_t components) {
    std::unique_ptr<GameObject> made(new GameObject(*this, std::move(name), components));
    GameObject& object = *made;
    object.order_ = nextOrder_++;
    objects_.push_back(std::move(made));
    roots_.push_back(&object);
    index_.Changed(object.transform());
    if (engine_ != nullptr) {
        startPass_.Add(object);
        updatePass_.Add(object);
    }
    if (parent != nullptr) {
        object.transform().Relink(parent);
    }
    return object;
}

GameObject& Scene::CreateGameObject(std::string name, Transform* parent) {
    if (parent != nullptr && &parent->gameObject().scene() != this) {
        throw std::invalid_argument("cannot create " + name + " under " +
                                    parent->gameObject().name() + " of another scene");
    }
    RequireParentStays(name, parent);
    // Woken like an instantiated object, so that its Transform starts and the object leaves
    // the frame's passes until it gets components that have something to do.
    GameObject& object = NewObject(std::move(name), parent);
    BringToLife(object);
    return object;
}

GameObject& Scene::Instantiate(const GameObject& original, Transform* parent, IInjector* injector) {
    if (parent != nullptr && &parent->gameObject().scene() != this) {
        throw std::invalid_argument("cannot instantiate " + original.name() + " under " +
                                    parent->gameObject().name() + " of another scene");
    }
    RequireParentStays(original.name(), parent);
    GameObject& copy = ObjectCopier::Copy(original, *this, parent);
    if (injector != nullptr) {
        try {
            injector->InjectGameObject(copy);
        } catch (...) {
            Erase(copy);
            throw;
        }
    }
    BringToLife(copy);
    return copy;
}

void Scene::RequireParentStays(const std::string& name, const Transform* parent) {
    if (parent != nullptr && parent->gameObject().finished_) {
        throw std::logic_error("cannot make " + name + " under " + parent->gameObject().name() +
                               ": it is being destroyed");
    }
}

std::vector<GameObject*> Scene::Subtree(GameObject& root) {
    std::vector<GameObject*> list{&root};
    for (std::size_t i = 0; i < list.size(); ++i) {
        for (Transform* child : list[i]->transform().children()) {
            list.push_back(&child->gameObject());
        }
    }
    return list;
}

void Scene::BringToLife(GameObject& root) {
    if (engine_ == nullptr) {
        return;
    }
    const std::vector<GameObject*> subtree = Subtree(root);
    for (GameObject* object : subtree) {
        object->live_ = true;
    }
    for (GameObject* object : subtree) {
        if (object->activeInHierarchy()) {
            WakeAndEnable(*object);
        }
    }
}

void Scene::Erase(GameObject& root) {
    const std::vector<GameObject*> subtree = Subtree(root);
    root.transform().Relink(nullptr);
    AddressSet<GameObject> doomed(subtree.size());
    std::uint64_t oldest = root.order_;
    for (const GameObject* object : subtree) {
        doomed.Insert(object);
        oldest = std::min(oldest, object->order_);
    }
    Forget(doomed, oldest);
}

void Scene::Forget(const AddressSet<GameObject>& gone, std::uint64_t oldest) {
    // By address, so that finding the doomed reads none of the objects that stay; and only
    // from the oldest of them on, as every list is in the engine's order and what goes is
    // mostly new (effects, popups, list items).
    const auto doomed = [&](const GameObject* object) { return gone.Contains(object); };
    // The Update walk's list loses their components and stays known (an unknown one may hold
    // components gone already, and is not read). A walk in progress only loses objects made
    // after it began (a copy whose injection failed), which it never lists.
    if (updatersKnown_) {
        HoldWalkPosition();
        EraseFrom(
            updaters_, oldest,
            [](const Updater& listed) { return listed.component->gameObject_->order_; },
            [&](const Updater& listed) { return doomed(listed.component->gameObject_); });
        RefindWalkPosition();
    }
    startPass_.Drop(oldest, [&](const GameObject& object) { return doomed(&object); });
    updatePass_.Drop(oldest, [&](const GameObject& object) { return doomed(&object); });
    EraseFrom(
        roots_, oldest, [](const GameObject* root) { return root->order_; }, doomed);
    index_.Forget(gone, oldest);
    EraseFrom(
        objects_, oldest, [](const auto& object) { return object->order_; },
        [&](const auto& object) { return doomed(object.get()); });
}

void Scene::SetRoot(GameObject& object, bool isRoot) {
    // An object just made is the last root, or comes after every root: it is placed under its
    // parent as it is made, and the search below would read roots all over the list.
    if (!roots_.empty() && roots_.back()->order_ <= object.order_) {
        if (!isRoot && roots_.back() == &object) {
            roots_.pop_back();
        } else if (isRoot && roots_.back() != &object) {
            roots_.push_back(&object);
        }
        return;
    }
    const auto place = std::lower_bound(
        roots_.begin(), roots_.end(), object.order_,
        [](const GameObject* root, std::uint64_t order) { return root->order_ < order; });
    const bool listed = place != roots_.end() && *place == &object;
    if (isRoot && !listed) {
        roots_.insert(place, &object);
    } else if (!isRoot && listed) {
        roots_.erase(place);
    }
}

Scene::ActiveStates Scene::Snapshot(GameObject& root) {
    ActiveStates states;
    for (GameObject* object : Subtree(root)) {
        states.emplace_back(object, object->activeInHierarchy());
    }
    return states;
}

void Scene::ApplyActivation(const ActiveStates& before) {
    if (engine_ == nullptr) {
        return;
    }
    // The passes drop what is switched off; what is switched on is listed again first, so
    // that work it gets while waking is not lost either.
    std::vector<GameObject*> switchedOn;
    for (const auto& [object, wasActive] : before) {
        if (!object->live_) {
            continue;
        }
        if (!wasActive && object->activeInHierarchy()) {
            switchedOn.push_back(object);
        } else if (wasActive && updatersKnown_ && !object->activeInHierarchy()) {
            NoteSwitchedOff(*object);
        }
    }
    if (!switchedOn.empty()) {
        // Their components may be called again.
        NoteSwitchedOn(switchedOn);
        startPass_.AddAll(switchedOn);
        updatePass_.AddAll(std::move(switchedOn));
    }
    for (const auto& [object, wasActive] : before) {
        if (!object->live_) {
            continue;
        }
        const bool active = object->activeInHierarchy();
        if (active && !wasActive) {
            WakeAndEnable(*object);
        } else if (!active && wasActive) {
            DisableComponents(*object);
        }
    }
}

void Scene::WakeAndEnable(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        if (component.destroyRequested_) {
            continue;
        }
        if (!component.awoken_) {
            component.awoken_ = true;
            Call([&] { component.Awake(); });
        }
        // Awake may have switched the object off again.
        if (!object.activeInHierarchy()) {
            return;
        }
        if (!component.enabled_) {
            component.enabled_ = true;
            Call([&] { component.OnEnable(); });
            // So may OnEnable: the rest then wake when it is switched on.
            if (!object.activeInHierarchy()) {
                return;
            }
        }
    }
}

void Scene::DisableComponents(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        // OnDisable may have switched the object on again.
        if (object.activeInHierarchy()) {
            return;
        }
        Component& component = *object.components_[i];
        if (component.enabled_) {
            component.enabled_ = false;
            Call([&] { component.OnDisable(); });
        }
    }
}

void Scene::OnComponentAttached(Component& component) {
    index_.Changed(component);
    GameObject& object = component.gameObject();
    if (engine_ == nullptr) {
        return;
    }
    startPass_.Add(object);
    updatePass_.Add(object);
    if (!object.live_ || !object.activeInHierarchy()) {
        return;
    }
    component.awoken_ = true;
    Call([&] { component.Awake(); });
    if (object.activeInHierarchy() && !component.destroyRequested_) {
        component.enabled_ = true;
        Call([&] { component.OnEnable(); });
    }
}

void Scene::Destroy(GameObject& object) {
    if (&object.scene() != this) {
        throw std::invalid_argument("cannot destroy " + object.name() + ": it is in another scene");
    }
    if (engine_ == nullptr) {
        Erase(object);
        return;
    }
    if (object.destroyRequested_) {
        return;
    }
    object.destroyRequested_ = true;
    object.OwnStateOrParentChanged();
    pendingObjects_.emplace_back(&object);
}

void Scene::Destroy(Component& component) {
    GameObject& object = component.gameObject();
    if (&component == &object.transform()) {
        throw std::invalid_argument("the Transform of " + object.name() +
                                    " cannot be destroyed; destroy the object instead");
    }
    if (&object.scene() != this) {
        throw std::invalid_argument("cannot destroy " + component.ToString() +
                                    ": it is in another scene");
    }
    if (engine_ == nullptr) {
        object.Remove(component);
        return;
    }
    if (component.destroyRequested_) {
        return;
    }
    component.destroyRequested_ = true;
    pendingComponents_.emplace_back(&component);
}

void Scene::DestroyAll() {
    for (GameObject* root : rootObjects()) {
        Destroy(*root);
    }
}

void Scene::FinishComponent(Component& component) {
    if (component.enabled_) {
        component.enabled_ = false;
        Call([&] { component.OnDisable(); });
    }
    Call([&] { component.OnDestroy(); });
}

bool Scene::ApplyDestroys() {
    bool any = false;
    while (!pendingComponents_.empty() || !pendingObjects_.empty()) {
        any = true;
        // Fresh lists for what the OnDestroy calls below destroy in turn.
        const std::vector<WeakRef<Component>> components = std::move(pendingComponents_);
        pendingComponents_.clear();
        for (const auto& ref : components) {
            if (Component* component = ref.get()) {
                GameObject& object = component->gameObject();
                FinishComponent(*component);
                object.Remove(*component);
            }
        }

        const std::vector<WeakRef<GameObject>> objects = std::move(pendingObjects_);
        pendingObjects_.clear();
        // Removed from the object list in one sweep: a sweep per root would make a frame in
        // which many objects go cost objects x destroyed.
        AddressSet<GameObject> doomed(objects.size());
        std::uint64_t oldest = nextOrder_;
        for (const auto& ref : objects) {
            GameObject* root = ref.get();
            // A root inside a subtree already finished in this pass goes with it.
            if (root == nullptr || root->finished_) {
                continue;
            }
            const std::vector<GameObject*> subtree = Subtree(*root);
            // All marked before any OnDestroy runs, so that none of them can reshape it.
            for (GameObject* object : subtree) {
                object->finished_ = true;
            }
            for (GameObject* object : subtree) {
                for (std::size_t i = 0; i < object->components_.size(); ++i) {
                    FinishComponent(*object->components_[i]);
                }
                // Taken out first: a callback may add more, which run after it.
                while (!object->destroyCallbacks_.empty()) {
                    const auto callbacks = std::exchange(object->destroyCallbacks_, {});
                    for (const auto& callback : callbacks) {
                        Call(callback);
                    }
                }
            }
            for (const GameObject* object : subtree) {
                doomed.Insert(object);
                oldest = std::min(oldest, object->order_);
            }
            root->transform().Relink(nullptr);
        }
        if (!doomed.empty()) {
            Forget(doomed, oldest);
        }
    }
    return any;
}

namespace {

// Every component is worth looking at.
std::size_t Each(std::size_t from) {
    return from;
}

}  // namespace

template <class Next, class Wanted, class F>
void Scene::VisitEnabled(GameObject& object, Next&& next, Wanted&& wanted, F&& visit) {
    // Components added meanwhile are visited, but are not yet started.
    for (std::size_t k = next(0); k < object.components_.size(); k = next(k + 1)) {
        Component& component = *object.components_[k];
        if (!component.enabled_ || component.destroyRequested_ || !wanted(component)) {
            continue;
        }
        // Checked before every visit: the one before may have switched the object off.
        if (!object.live_ || object.isDestroyed() || !object.activeInHierarchy()) {
            break;
        }
        visit(component, k);
    }
}

template <class F>
void Scene::ForEachEnabledComponent(F&& visit) {
    // Objects made meanwhile wait for the next pass.
    const std::size_t count = objects_.size();
    for (std::size_t i = 0; i < count; ++i) {
        VisitEnabled(
            *objects_[i], Each, [](const Component&) { return true; },
            [&](Component& component, std::size_t) { visit(component); });
    }
}

void Scene::StartNewComponents() {
    startPass_.Run(nextOrder_, [&](GameObject& object) {
        // A switched-off object keeps its work for when it is switched on; its components are
        // not looked at (hidden screens hold many).
        if (!object.activeInHierarchy()) {
            return false;
        }
        VisitEnabled(
            object, Each, [](const Component& component) { return !component.started_; },
            [&](Component& component, std::size_t k) {
                // Marked first, so a Start that fails is still not run twice.
                component.started_ = true;
                --object.unstarted_;
                NoteStarted(object, k);
                Call([&] { component.Start(); });
            });
        return true;
    });
}

void Scene::NoteStarted(GameObject& object, std::size_t index) {
    // Past the 64th component there are no marks: each is listed.
    if (!updatersKnown_ || (index < 64 && (object.updaters_ >> index & 1) == 0)) {
        return;
    }
    // An object that starts components is active and has work: the update pass lists it.
    const auto place = std::upper_bound(
        updaters_.begin(), updaters_.end(), std::pair{object.order_, index},
        [](const std::pair<std::uint64_t, std::size_t>& key, const Updater& listed) {
            return key < std::pair{listed.component->gameObject_->order_, listed.index};
        });
    HoldWalkPosition();
    updaters_.insert(place, {object.components_[index].get(), index});
    RefindWalkPosition();
}

namespace {

// Where an entry stands in the Update walk's list, which is in the engine's order: by object,
// then by component.
std::pair<std::uint64_t, std::size_t> ListedAt(const Component& component, std::size_t index) {
    return {component.gameObject().creationOrder(), index};
}

}  // namespace

void Scene::NoteSwitchedOn(const std::vector<GameObject*>& objects) {
    if (!updatersKnown_) {
        return;
    }
    const auto key = [](const Updater& listed) {
        return ListedAt(*listed.component, listed.index);
    };
    std::vector<Updater> added;
    for (GameObject* object : objects) {
        const std::size_t count = object->components_.size();
        for (std::size_t k = object->NextUpdater(0); k < count; k = object->NextUpdater(k + 1)) {
            Component* component = object->components_[k].get();
            if (component->started_) {
                added.push_back({component, k});
            }
        }
    }
    if (added.empty()) {
        return;
    }
    // A subtree comes in its own order: depth first.
    std::sort(added.begin(), added.end(),
              [&](const Updater& a, const Updater& b) { return key(a) < key(b); });
    std::vector<Updater> merged;
    merged.reserve(updaters_.size() + added.size());
    std::size_t i = 0;
    for (const Updater& next : added) {
        while (i < updaters_.size() && key(updaters_[i]) < key(next)) {
            merged.push_back(updaters_[i++]);
        }
        // Should it be listed already, it stays listed once.
        if (i < updaters_.size() && updaters_[i].component == next.component) {
            continue;
        }
        merged.push_back(next);
    }
    merged.insert(merged.end(), updaters_.begin() + static_cast<std::ptrdiff_t>(i),
                  updaters_.end());
    HoldWalkPosition();
    updaters_ = std::move(merged);
    RefindWalkPosition();
}

void Scene::NoteSwitchedOff(const GameObject& object) {
    if (object.updaters_ == 0 && object.components_.size() <= 64) {
        return;
    }
    const auto first =
        std::partition_point(updaters_.begin(), updaters_.end(), [&](const Updater& listed) {
            return listed.component->gameObject_->order_ < object.order_;
        });
    auto last = first;
    while (last != updaters_.end() && last->component->gameObject_ == &object) {
        ++last;
    }
    if (first == last) {
        return;
    }
    HoldWalkPosition();
    updaters_.erase(first, last);
    RefindWalkPosition();
}

void Scene::ForgetUpdaters() {
    updatersKnown_ = false;
    // A walk in progress goes on object by object.
    walkMoved_ = walking_;
}

void Scene::HoldWalkPosition() {
    if (!walking_ || walkMoved_) {
        return;
    }
    // Not changed yet in this call: the entry before the next is the component called.
    const Updater& at = updaters_[walkNext_ - 1];
    walkAt_ = ListedAt(*at.component, at.index);
    walkMoved_ = true;
}

void Scene::RefindWalkPosition() {
    if (!walking_) {
        return;
    }
    walkNext_ = static_cast<std::size_t>(
        std::partition_point(updaters_.begin(), updaters_.end(),
                             [&](const Updater& listed) {
                                 return !(walkAt_ < ListedAt(*listed.component, listed.index));
                             }) -
        updaters_.begin());
}

void Scene::ListUpdaters(std::uint64_t limit) {
    updaters_.clear();
    updatePass_.Run(limit, [&](GameObject& object) {
        if (!object.activeInHierarchy()) {
            return false;
        }
        const std::size_t count = object.components_.size();
        for (std::size_t k = object.NextUpdater(0); k < count; k = object.NextUpdater(k + 1)) {
            Component* component = object.components_[k].get();
            if (component->started_) {
                updaters_.push_back({component, k});
            }
        }
        return true;
    });
    updatersKnown_ = true;
}

void Scene::UpdateObject(GameObject& object, std::size_t from) {
    // Only the components that may do something are looked at.
    VisitEnabled(
        object, [&](std::size_t k) { return object.NextUpdater(std::max(k, from)); },
        [](const Component& component) { return component.started_ && !component.updateIsEmpty_; },
        [&](Component& component, std::size_t k) {
            Call([&] { component.Update(); });
            // The base Update ran: nothing to do in later frames.
            if (component.updateIsEmpty_) {
                --object.updating_;
                object.SetUpdater(k, false);
            }
        });
}

void Scene::UpdateComponents() {
    // Objects made meanwhile wait for the next walk.
    const std::uint64_t limit = nextOrder_;
    if (!updatersKnown_) {
        ListUpdaters(limit);
    }
    bool emptied = false;
    struct Walking {
        Scene& scene;
        ~Walking() {
            scene.walking_ = false;
            scene.walkMoved_ = false;
        }
    } walking{*this};
    walking_ = true;
    walkMoved_ = false;
    // Read again only after a call changed the list (walkMoved_).
    const Updater* listed = updaters_.data();
    std::size_t count = updaters_.size();
    // The scene's engine stays for its whole life. Taken once, as is what each entry needs
    // after its call (its component, and its index on the object only when the call made the
    // component's updates empty): the loop then keeps what it reads across the call in
    // registers.
    Log& log = engine_->log();
    for (std::size_t i = 0; i < count;) {
        Component& component = *listed[i++].component;
        // As the pass checks them: the calls before may have switched either off. What is
        // listed was started on a live object, which it stays.
        if (!component.enabled_ || component.destroyRequested_ || component.updateIsEmpty_) {
            continue;
        }
        const GameObject& owner = *component.gameObject_;
        owner.RefreshHierarchyState();
        if (owner.destroyedInHierarchy_ || !owner.activeInHierarchy_) {
            continue;
        }
        const std::size_t index = listed[i - 1].index;
        walkNext_ = i;
        log.Guarded([&] { component.Update(); });
        if (component.updateIsEmpty_) [[unlikely]] {
            GameObject& object = *component.gameObject_;
            --object.updating_;
            object.SetUpdater(index, false);
            emptied = true;
        }
        if (!walkMoved_) [[likely]] {
            continue;
        }
        walkMoved_ = false;
        GameObject& object = *component.gameObject_;
        if (!updatersKnown_) {
            // The call took a component away: the walk goes on object by object, from the
            // next component of this one.
            UpdateObject(object, index + 1);
            updatePass_.Run(
                limit,
                [&](GameObject& next) {
                    if (!next.activeInHierarchy()) {
                        return false;
                    }
                    UpdateObject(next, 0);
                    return true;
                },
                object.order_ + 1);
            return;
        }
        i = walkNext_;
        listed = updaters_.data();
        count = updaters_.size();
    }
    if (emptied) {
        std::erase_if(updaters_,
                      [](const Updater& listed) { return listed.component->updateIsEmpty_; });
    }
}

void Scene::SendFocus(bool focused) {
    ForEachEnabledComponent(
        [&](Component& component) { Call([&] { component.OnApplicationFocus(focused); }); });
}

void Scene::SendQuit() {
    ForEachEnabledComponent(
        [&](Component& component) { Call([&] { component.OnApplicationQuit(); }); });
}

std::vector<GameObject*> Scene::objects() const {
    std::vector<GameObject*> list;
    for (const auto& object : objects_) {
        list.push_back(object.get());
    }
    return list;
}

void Destroy(GameObject& object) {
    object.scene().Destroy(object);
}

void Destroy(Component& component) {
    component.gameObject().scene().Destroy(component);
}

GameObject& Instantiate(const GameObject& original, Transform& parent, IInjector* injector) {
    return parent.gameObject().scene().Instantiate(original, &parent, injector);
}

}  // namespace engine
