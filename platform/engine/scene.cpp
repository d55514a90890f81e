#include "platform/engine/scene.hpp"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "platform/engine/engine.hpp"
#include "platform/engine/injector.hpp"
#include "platform/engine/object_copier.hpp"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::Scene(std::string name, Engine& engine) : name_(std::move(name)), engine_(&engine) {}

Scene::~Scene() = default;

template <class F>
void Scene::Call(F&& action) {
    engine_->log().Guarded(std::forward<F>(action));
}

GameObject& Scene::NewObject(std::string name, Transform* parent, bool live) {
    std::unique_ptr<GameObject> made(new GameObject(*this, std::move(name)));
    GameObject& object = *made;
    object.live_ = live && engine_ != nullptr;
    objects_.push_back(std::move(made));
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
    return NewObject(std::move(name), parent, true);
}

GameObject& Scene::Instantiate(const GameObject& original, Transform* parent, IInjector* injector) {
    if (parent != nullptr && &parent->gameObject().scene() != this) {
        throw std::invalid_argument("cannot instantiate " + original.name() + " under " +
                                    parent->gameObject().name() + " of another scene");
    }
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
    const std::unordered_set<const GameObject*> doomed(subtree.begin(), subtree.end());
    std::erase_if(objects_, [&](const auto& object) { return doomed.count(object.get()) > 0; });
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
        }
    }
}

void Scene::DisableComponents(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        if (component.enabled_) {
            component.enabled_ = false;
            Call([&] { component.OnDisable(); });
        }
    }
}

void Scene::OnComponentAttached(Component& component) {
    GameObject& object = component.gameObject();
    if (engine_ == nullptr || !object.live_ || !object.activeInHierarchy()) {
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
        std::unordered_set<const GameObject*> doomed;
        for (const auto& ref : objects) {
            GameObject* root = ref.get();
            // A root inside a subtree already finished in this pass goes with it.
            if (root == nullptr || doomed.count(root) > 0) {
                continue;
            }
            const std::vector<GameObject*> subtree = Subtree(*root);
            for (GameObject* object : subtree) {
                for (std::size_t i = 0; i < object->components_.size(); ++i) {
                    FinishComponent(*object->components_[i]);
                }
                for (auto& callback : object->destroyCallbacks_) {
                    Call(callback);
                }
            }
            doomed.insert(subtree.begin(), subtree.end());
            root->transform().Relink(nullptr);
        }
        if (!doomed.empty()) {
            std::erase_if(objects_,
                          [&](const auto& object) { return doomed.count(object.get()) > 0; });
        }
    }
    return any;
}

template <class HasWanted, class Wanted, class F>
void Scene::ForEachEnabledComponent(HasWanted&& hasWanted, Wanted&& wanted, F&& visit) {
    // Objects made meanwhile wait for the next pass; components added meanwhile are
    // visited, but are not yet started.
    const std::size_t count = objects_.size();
    for (std::size_t i = 0; i < count; ++i) {
        GameObject& object = *objects_[i];
        if (!hasWanted(object)) {
            continue;
        }
        for (std::size_t k = 0; k < object.components_.size(); ++k) {
            Component& component = *object.components_[k];
            if (!component.enabled_ || component.destroyRequested_ || !wanted(component)) {
                continue;
            }
            // Checked before every visit: the one before may have switched the object off.
            if (!object.live_ || object.isDestroyed() || !object.activeInHierarchy()) {
                break;
            }
            visit(component);
        }
    }
}

template <class F>
void Scene::ForEachEnabledComponent(F&& visit) {
    ForEachEnabledComponent([](const GameObject&) { return true; },
                            [](const Component&) { return true; }, std::forward<F>(visit));
}

void Scene::StartNewComponents() {
    ForEachEnabledComponent([](const GameObject& object) { return object.unstarted_ > 0; },
                            [](const Component& component) { return !component.started_; },
                            [&](Component& component) {
                                // Marked first, so a Start that fails is still not run twice.
                                component.started_ = true;
                                --component.gameObject().unstarted_;
                                Call([&] { component.Start(); });
                            });
}

void Scene::UpdateComponents() {
    ForEachEnabledComponent(
        [](const GameObject& object) { return object.updating_ > 0; },
        [](const Component& component) { return component.started_ && !component.updateIsEmpty_; },
        [&](Component& component) {
            Call([&] { component.Update(); });
            // The base Update ran: nothing to do in later frames.
            if (component.updateIsEmpty_) {
                --component.gameObject().updating_;
            }
        });
}

void Scene::SendFocus(bool focused) {
    ForEachEnabledComponent(
        [&](Component& component) { Call([&] { component.OnApplicationFocus(focused); }); });
}

void Scene::SendQuit() {
    ForEachEnabledComponent(
        [&](Component& component) { Call([&] { component.OnApplicationQuit(); }); });
}

std::vector<GameObject*> Scene::rootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects_) {
        if (object->transform().parent() == nullptr) {
            roots.push_back(object.get());
        }
    }
    return roots;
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
