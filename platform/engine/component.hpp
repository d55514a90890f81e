#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/object.hpp"

namespace engine {

class Engine;
class FieldVisitor;
class GameObject;
class Transform;

/// Base of scene components: behaviour attached to one scene object. The engine calls the
/// life-cycle hooks; editor fields are declared once in `Fields`.
///
/// Life cycle, in a running scene: `Awake` once and `OnEnable` when the object first becomes
/// active in the hierarchy; `OnEnable`/`OnDisable` on every later change; `Start` once, before
/// the first `Update`, in the first frame in which the object is active; `Update` every frame
/// while active; `OnDisable` (if enabled) and `OnDestroy` when the component or its object is
/// destroyed at the end of a frame. Components of templates get no calls.
class Component : public Object {
public:
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const { return *transform_; }
    std::string name() const override;
    /// The engine running this component's scene; raises std::logic_error for a component of
    /// a template or of a scene no engine runs.
    Engine& engine() const;
    /// Whether Destroy was asked for this component or its object. Asked every frame by every
    /// state machine and tween of a live target, so in line (defined in game_object.hpp, which
    /// callers include).
    inline bool isDestroyed() const;
    bool isStarted() const { return started_; }

    /// The first component of type T on the same object (defined in game_object.hpp).
    template <class T>
    T* GetComponent() const;

    /// Declares the editor fields, one `visit("Name", member)` each. The same list loads them
    /// from scene and template files and copies them when the object is instantiated.
    virtual void Fields(FieldVisitor& visit);

    /// Registers a receiver of the named notice `message` (see GameObject::SendMessage).
    void AddMessageHandler(std::string message, std::function<void()> handler);
    void AddMessageHandler(std::string message, std::function<void(const std::any&)> handler);
    /// Calls this component's receivers of `message`; false when it has none.
    bool ReceiveMessage(std::string_view message, const std::any& argument = {});

    /// Delivers the notice `message` to this component `delay` scaled seconds from now; dropped
    /// if the component is gone by then.
    void Invoke(std::string message, float delay);

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    /// Every frame while active. This base one does nothing and tells the engine so, which
    /// then stops calling it: an override does its own work and never calls it.
    virtual void Update();
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class ObjectCopier;
    friend class Scene;

    using CopyFactory = Component& (*)(GameObject&);

    // Read by the frame's passes for every component: kept next to the base's header.
    GameObject* gameObject_ = nullptr;
    // The object's Transform, set with the object: asked by components every frame (where a
    // unit or an effect stands), and in line without the object's layout.
    Transform* transform_ = nullptr;
    bool awoken_ = false;
    bool enabled_ = false;
    bool started_ = false;
    bool updateIsEmpty_ = false;
    bool destroyRequested_ = false;
    CopyFactory copyFactory_ = nullptr;
    std::vector<std::pair<std::string, std::function<void(const std::any&)>>> handlers_;
};

}  // namespace engine
