/*
 * Plays a panel's opening and closing states and checks that the closing one really hides the
 * panel. ClosePanel never deactivates the root itself; that is left to the clip, so a clip that
 * keeps the root active would leave the panel on screen. RequireClosingPanel reads this from the
 * controller's data without playing anything.
 */
#include "ui/widgets/panel_animation.hpp"

#include "platform/engine/animator.hpp"
#include "platform/engine/animator_controller.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/ui_driver.hpp"
#include "ui/elements/ui_scene_error.hpp"

namespace UI {

namespace {

constexpr const char* kOpen = "Open";
constexpr const char* kClose = "Close";

const engine::AnimatorStateDefinition* FindState(const engine::AnimatorController& controller,
                                                 const char* name) {
    for (const engine::AnimatorLayerDefinition& layer : controller.layers) {
        if (const engine::AnimatorStateDefinition* state = layer.Find(name)) {
            return state;
        }
    }
    return nullptr;
}

// The path of child names from `from` down to `to`, or false when `to` is not below it.
bool RelativePath(const engine::GameObject& from, const engine::GameObject& to, std::string& path) {
    path.clear();
    for (const engine::Transform* at = &to.transform(); at != nullptr; at = at->parent()) {
        if (at == &from.transform()) {
            return true;
        }
        // The path grows from the end while climbing: for C under B under `from` it is first "C",
        // then "B/C". It stays empty when both objects are the same.
        path = path.empty() ? at->gameObject().name() : at->gameObject().name() + "/" + path;
    }
    return false;
}

}  // namespace

void OpenPanel(engine::GameObject* root, engine::Animator* animator) {
    if (root != nullptr) {
        // The root has to be switched on here, since the last close left it inactive.
        root->SetActive(true);
    }
    if (animator != nullptr) {
        animator->Play(kOpen, -1, 0);
    }
}

void ClosePanel(engine::Animator* animator) {
    if (animator != nullptr) {
        animator->Play(kClose, -1, 0);
    }
}

void RequireClosingPanel(const engine::GameObject& owner, const engine::GameObject* root,
                         const engine::Animator* animator) {
    const std::string name = "panel " + ui::UiDriver::PathOf(owner);
    if (root == nullptr) {
        throw UISceneError(name + ": _root is not set");
    }
    if (animator == nullptr || animator->controller == nullptr) {
        throw UISceneError(name + ": _animator has no controller with \"Open\" and \"Close\"");
    }
    if (FindState(*animator->controller, kOpen) == nullptr) {
        throw UISceneError(name + ": its controller has no state \"Open\"");
    }
    const engine::AnimatorStateDefinition* close = FindState(*animator->controller, kClose);
    if (close == nullptr) {
        throw UISceneError(name + ": its controller has no state \"Close\"");
    }
    std::string path;
    bool hides = false;
    // A root outside the animator's own subtree has no path, so `hides` stays false and the panel
    // is refused.
    if (RelativePath(animator->gameObject(), *root, path)) {
        // The last key of the root decides how the clip leaves it.
        const engine::AnimatorActivationKey* last = nullptr;
        for (const engine::AnimatorActivationKey& key : close->activations) {
            // Keys need not be sorted by time, and of two at the same time the later one in the
            // list wins. Keys at 0 (active) and 0.5 (inactive) pick the second, so the root ends
            // hidden.
            if (key.path == path && (last == nullptr || key.time >= last->time)) {
                last = &key;
            }
        }
        hides = last != nullptr && !last->active;
    }
    if (!hides) {
        throw UISceneError(name + ": its \"Close\" state does not hide " +
                           ui::UiDriver::PathOf(*root));
    }
}

}  // namespace UI
