#pragma once

#include <string>

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace UI {

// How panels open and close: open shows the root and plays "Open" from its start; close plays
// "Close" from its start, whose clip hides the root.
void OpenPanel(engine::GameObject* root, engine::Animator* animator);
void ClosePanel(engine::Animator* animator);

// Refuses (UISceneError naming `owner`) a panel that could never close: an animator whose
// controller lacks "Open" or "Close", or whose "Close" does not end with the root hidden.
void RequireClosingPanel(const engine::GameObject& owner, const engine::GameObject* root,
                         const engine::Animator* animator);

}  // namespace UI
