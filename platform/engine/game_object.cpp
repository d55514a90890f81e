#include "platform/engine/game_object.hpp"

#include "platform/engine/scene.hpp"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : transform_(new Transform()), scene_(&scene), name_(std::move(name)) {
    transform_->gameObject_ = this;
    components_.emplace_back(transform_);
    unstarted_ = 1;
    updating_ = 1;
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* at = transform_; at != nullptr; at = at->parent()) {
        if (!at->gameObject().activeSelf_) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    const Scene::ActiveStates before = Scene::Snapshot(*this);
    activeSelf_ = active;
    scene_->ApplyActivation(before);
}

bool GameObject::isDestroyed() const {
    for (const Transform* at = transform_; at != nullptr; at = at->parent()) {
        if (at->gameObject().destroyRequested_) {
            return true;
        }
    }
    return false;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    Component& attached = *component;
    components_.push_back(std::move(component));
    ++componentsVersion_;
    ++unstarted_;
    ++updating_;
    scene_->OnComponentAttached(attached);
}

void GameObject::Remove(const Component& component) {
    unstarted_ -= component.started_ ? 0 : 1;
    updating_ -= component.updateIsEmpty_ ? 0 : 1;
    std::erase_if(components_, [&](const auto& c) { return c.get() == &component; });
    ++componentsVersion_;
}

bool GameObject::SendMessage(std::string_view message, const std::any& argument) {
    bool received = false;
    // By index and reading the size each time: a receiver may add components.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        received = components_[i]->ReceiveMessage(message, argument) || received;
    }
    return received;
}

void GameObject::AddDestroyCallback(std::function<void()> callback) {
    destroyCallbacks_.push_back(std::move(callback));
}

}  // namespace engine
