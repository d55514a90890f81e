#include "platform/engine/game_object.hpp"

#include <algorithm>
#include <array>

#include "platform/engine/hierarchy_version.hpp"
#include "platform/engine/scene.hpp"

namespace engine {

std::atomic<std::uint64_t> GameObject::structureVersion_{0};
std::atomic<std::uint64_t> GameObject::hierarchyVersion_{0};
// Starts apart from the stamp of a new object, whose states are thus worked out when first
// asked.
std::atomic<std::uint64_t> GameObject::statesVersion_{0};
std::atomic<std::uint64_t> GameObject::subtreeEpoch_{0};
std::atomic<std::uint64_t> GameObject::rootsVersion_{0};

std::uint64_t HierarchyVersion() {
    return GameObject::hierarchyVersion();
}

void HierarchyChanged() {
    ++GameObject::hierarchyVersion_;
}

GameObject::GameObject(Scene& scene, std::string name, std::size_t components)
    : subtreeStamp_(subtreeEpoch_.load(std::memory_order_relaxed)),
      transform_(new Transform()),
      scene_(&scene),
      name_(std::move(name)) {
    transform_->gameObject_ = this;
    transform_->Component::transform_ = transform_;
    components_.reserve(components);
    components_.emplace_back(transform_);
    unstarted_ = 1;
    updating_ = 1;
    updaters_ = 1;
    // Even a new root without components changes what a search by name finds.
    ++structureVersion_;
}

void GameObject::WorkOutHierarchyState() const {
    bool active = activeSelf_;
    bool destroyed = destroyRequested_;
    if (parentObject_ != nullptr) {
        parentObject_->RefreshHierarchyState();
        active = active && parentObject_->activeInHierarchy_;
        destroyed = destroyed || parentObject_->destroyedInHierarchy_;
    }
    activeInHierarchy_ = active;
    destroyedInHierarchy_ = destroyed;
    hierarchyStamp_ = statesVersion_;
}

void GameObject::StatesChanged() const {
    // A small subtree (a leaf, a new object being copied, a unit's model) forgets its own
    // states; past that size the walk would cost more than every object working its states out
    // once again, and the version every object's states are kept by moves instead.
    constexpr std::size_t kWalked = 64;
    std::array<const GameObject*, kWalked> below;
    std::size_t count = 0;
    below[count++] = this;
    for (std::size_t i = 0; i < count; ++i) {
        for (const Transform* child : below[i]->transform_->children_) {
            if (count == kWalked) {
                ++statesVersion_;
                return;
            }
            below[count++] = child->gameObject_;
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        below[i]->hierarchyStamp_ = kStatesUnknown;
    }
}

void GameObject::OwnStateOrParentChanged() const {
    HierarchyChanged();
    SubtreeChanged();
    StatesChanged();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    const Scene::ActiveStates before = Scene::Snapshot(*this);
    activeSelf_ = active;
    OwnStateOrParentChanged();
    scene_->ApplyActivation(before);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    component->Component::transform_ = transform_;
    Component& attached = *component;
    components_.push_back(std::move(component));
    ++componentsVersion_;
    ++structureVersion_;
    HierarchyChanged();
    SubtreeChanged();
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
    scene_->ForgetUpdaters();
    unstarted_ -= component.started_ ? 0 : 1;
    updating_ -= component.updateIsEmpty_ ? 0 : 1;
    const auto index = static_cast<std::size_t>(found - components_.begin());
    components_.erase(found);
    ++componentsVersion_;
    ++structureVersion_;
    HierarchyChanged();
    SubtreeChanged();
    // The bits above the removed one move down with their components.
    if (index < 64) {
        const std::uint64_t below = (std::uint64_t{1} << index) - 1;
        updaters_ = (updaters_ & below) | ((updaters_ >> 1) & ~below);
        if (components_.size() >= 64) {
            SetUpdater(63, !components_[63]->updateIsEmpty_);
        }
    }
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
