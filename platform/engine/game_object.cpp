#include "platform/engine/game_object.hpp"

#include <algorithm>
#include <bit>

#include "platform/engine/hierarchy_version.hpp"
#include "platform/engine/scene.hpp"

namespace engine {

std::uint64_t GameObject::structureVersion_ = 0;

namespace {

std::uint64_t hierarchyVersion = 0;

}  // namespace

std::uint64_t HierarchyVersion() {
    return hierarchyVersion;
}

void HierarchyChanged() {
    ++hierarchyVersion;
}

GameObject::GameObject(Scene& scene, std::string name)
    : transform_(new Transform()), scene_(&scene), name_(std::move(name)) {
    transform_->gameObject_ = this;
    components_.emplace_back(transform_);
    unstarted_ = 1;
    updating_ = 1;
    updaters_ = 1;
    // Even a new root without components changes what a search by name finds.
    ++structureVersion_;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* at = this; at != nullptr; at = at->parentObject_) {
        if (!at->activeSelf_) {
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
    HierarchyChanged();
    scene_->ApplyActivation(before);
}

bool GameObject::isDestroyed() const {
    for (const GameObject* at = this; at != nullptr; at = at->parentObject_) {
        if (at->destroyRequested_) {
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
    ++structureVersion_;
    HierarchyChanged();
    ++unstarted_;
    ++updating_;
    SetUpdater(components_.size() - 1, true);
    scene_->OnComponentAttached(attached);
}

void GameObject::Remove(const Component& component) {
    const auto found = std::find_if(components_.begin(), components_.end(),
                                    [&](const auto& c) { return c.get() == &component; });
    if (found == components_.end()) {
        return;
    }
    scene_->index_.Changed(component);
    unstarted_ -= component.started_ ? 0 : 1;
    updating_ -= component.updateIsEmpty_ ? 0 : 1;
    const auto index = static_cast<std::size_t>(found - components_.begin());
    components_.erase(found);
    ++componentsVersion_;
    ++structureVersion_;
    HierarchyChanged();
    // The bits above the removed one move down with their components.
    if (index < 64) {
        const std::uint64_t below = (std::uint64_t{1} << index) - 1;
        updaters_ = (updaters_ & below) | ((updaters_ >> 1) & ~below);
        if (components_.size() >= 64) {
            SetUpdater(63, !components_[63]->updateIsEmpty_);
        }
    }
}

std::size_t GameObject::NextUpdater(std::size_t from) const {
    if (from >= 64) {
        return from;
    }
    const std::uint64_t rest = updaters_ >> from;
    return rest == 0 ? 64 : from + static_cast<std::size_t>(std::countr_zero(rest));
}

void GameObject::SetUpdater(std::size_t index, bool mayUpdate) {
    if (index >= 64) {
        return;
    }
    const std::uint64_t bit = std::uint64_t{1} << index;
    updaters_ = mayUpdate ? (updaters_ | bit) : (updaters_ & ~bit);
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
