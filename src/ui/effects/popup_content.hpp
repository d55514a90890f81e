#pragma once

#include <string>

class UIEntity;

namespace engine {
class GameObject;
}

namespace ui {
class Sprite;
}

namespace UI::Effects {

// What a floating popup shows, found in its copy: the first text label (the root's own or a
// descendant's), or the first price label. A copy without one shows nothing but itself.
void SetFirstText(UIEntity& popup, const std::string& text);
void SetPrice(UIEntity& popup, const ui::Sprite* icon, const std::string& text);

// Destroys `copy` `seconds` of game time from now, unless it is gone by then.
void DestroyAfter(engine::GameObject& copy, float seconds);

}  // namespace UI::Effects
