#pragma once

namespace engine {
class GameObject;
}

namespace graph {
class FSMOwner;
}

namespace Tutorial {

// The one graph owner of a tutorial object, or nullptr. Its graph waits for the load before it
// starts; a second owner on the object would start at once, pause the game before the save
// is read and hold it there, so one is refused while the scene loads (UI::UISceneError).
graph::FSMOwner* TutorialGraphOwner(engine::GameObject& object);

}  // namespace Tutorial
