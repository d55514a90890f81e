#include "platform/ui/roots_named.hpp"

#include <deque>

#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/scene.hpp"
#include "platform/engine/transform.hpp"

namespace ui {

namespace {

// The creation order a root made after the scene's present ones has at least.
std::uint64_t MadeFrom(const engine::Scene& scene) {
    const auto& roots = scene.roots();
    return roots.empty() ? 0 : roots.back()->creationOrder() + 1;
}

}  // namespace

const std::vector<engine::GameObject*>& RootsNamed::Of(const engine::Engine& engine) {
    if (!Same(engine)) {
        Look(engine);
    }
    return roots_;
}

const std::vector<engine::GameObject*>& RootsNamed::Of(const engine::Engine& engine,
                                                       std::string_view name) {
    // A few names at most: the first names of the paths asked. Kept where they stay while more
    // come, as callers walk what they were given.
    thread_local std::deque<RootsNamed> kept;
    for (RootsNamed& roots : kept) {
        if (roots.name_ == name) {
            return roots.Of(engine);
        }
    }
    return kept.emplace_back(std::string(name)).Of(engine);
}

bool RootsNamed::Same(const engine::Engine& engine) {
    // Until the roots version moves no scene went and nothing was freed (a freed subtree leaves
    // its parent for the roots first): the kept scenes and roots may be read.
    if (engine_ != &engine || rootsVersion_ != engine::GameObject::rootsVersion()) {
        return false;
    }
    // A root that gains a parent leaves the roots without moving the version (every object
    // made below a parent does so as it is made).
    for (const engine::GameObject* root : roots_) {
        if (root->transform().parent() != nullptr) {
            return false;
        }
    }
    for (KeptScene& kept : scenes_) {
        const auto& roots = kept.scene->roots();
        for (auto made = roots.rbegin();
             made != roots.rend() && (*made)->creationOrder() >= kept.madeFrom; ++made) {
            if ((*made)->IsNamed(name_)) {
                return false;
            }
        }
        kept.madeFrom = MadeFrom(*kept.scene);
    }
    return true;
}

void RootsNamed::Look(const engine::Engine& engine) {
    engine_ = &engine;
    rootsVersion_ = engine::GameObject::rootsVersion();
    scenes_.clear();
    roots_.clear();
    for (const engine::Scene* scene : engine.scenes()) {
        scenes_.push_back({scene, MadeFrom(*scene)});
        for (engine::GameObject* root : scene->roots()) {
            if (root->IsNamed(name_)) {
                roots_.push_back(root);
            }
        }
    }
}

}  // namespace ui
