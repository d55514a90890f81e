#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/application.hpp"
#include "platform/engine/asset_database.hpp"
#include "platform/engine/asset_type_registry.hpp"
#include "platform/engine/component_registry.hpp"
#include "platform/engine/delayed_calls.hpp"
#include "platform/engine/frame_hooks.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/main_thread_dispatcher.hpp"
#include "platform/engine/nav_mesh.hpp"
#include "platform/engine/physics.hpp"
#include "platform/engine/random.hpp"
#include "platform/engine/scene.hpp"
#include "platform/engine/screen.hpp"
#include "platform/engine/time.hpp"
#include "platform/engine/waits.hpp"

namespace engine {

class IInjector;

enum class LoadSceneMode {
    /// The loaded scene replaces every scene loaded before (they are destroyed at the end of
    /// the frame).
    Single,
    /// The loaded scene joins the scenes already loaded.
    Additive,
};

/// The headless engine: its services, the loaded scenes, and the frame. Deterministic: time
/// advances only by Frame, randomness comes from `random()`, files from the data folder and
/// asset folders it is given. Construct it on the thread that will run the frames.
class Engine {
public:
    explicit Engine(std::filesystem::path persistentDataPath);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Time& time() { return time_; }
    Application& application() { return application_; }
    Log& log() { return log_; }
    Random& random() { return random_; }
    MainThreadDispatcher& dispatcher() { return dispatcher_; }
    DelayedCalls& delayedCalls() { return delayedCalls_; }
    Waits& waits() { return waits_; }
    Screen& screen() { return screen_; }
    FrameHooks& hooks() { return hooks_; }
    AssetTypeRegistry& assetTypes() { return assetTypes_; }
    ComponentRegistry& componentTypes() { return componentTypes_; }
    AssetDatabase& assets() { return assets_; }
    /// The walkable area of the loaded scenes (their enabled NavMeshSurfaces).
    NavMesh& navigation() { return navMesh_; }
    /// Colliders, ray casts, taps and trigger contacts of the loaded scenes.
    Physics& physics() { return physics_; }

    /// The injector used for every scene loaded from now on (nullptr: none).
    void SetInjector(IInjector* injector) { injector_ = injector; }

    /// A new empty running scene; it becomes the active scene when there is none.
    Scene& CreateScene(std::string name);
    /// Builds the scene `name` of the asset database, injects it and brings it to life. A
    /// Single load unloads the scenes loaded before once the new one is built; the new scene
    /// is then listed (and active when no other is) while it is injected, so its components
    /// find their own scene's objects. On an AssetError nothing changes; when the injector
    /// fails, the new scene is taken out again and its error raised.
    Scene& LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Destroys every object of `scene` at the end of the frame, and then the scene.
    void UnloadScene(Scene& scene);
    /// Unloads the first loaded scene called `name` that is not already unloading; false
    /// when there is none.
    bool UnloadScene(std::string_view name);
    /// The scene new objects go to by default; nullptr when none is loaded.
    Scene* activeScene() const { return activeScene_; }
    void SetActiveScene(Scene& scene) { ChangeActiveScene(&scene); }
    /// Runs `handler` each time the active scene becomes another one (or none), for as long as
    /// `owner` lives; a handler's error goes to the log.
    void OnActiveSceneChanged(std::function<void()> handler, std::weak_ptr<const void> owner);
    std::vector<Scene*> scenes() const;

    /// Instantiates into the scene of `parent`, or the active scene (std::logic_error when
    /// there is none).
    GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr,
                            IInjector* injector = nullptr);

    /// Components of type T in every loaded scene, scene by scene in load order.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;

    /// Runs one frame of `dt` unscaled seconds. Raises std::invalid_argument for a negative or
    /// non-finite step and std::logic_error when called from inside a frame.
    void Frame(float dt);

    /// The application gained or lost focus: every enabled component hears it.
    void SetFocus(bool focused);
    /// The application quits: every enabled component hears it, once.
    void Quit();

private:
    void ChangeActiveScene(Scene* scene);
    /// Takes a scene that never came to life out of the list.
    void Discard(Scene& scene);
    /// The first scene that is not unloading, or nullptr.
    Scene* FirstLoadedScene() const;

    Log log_;
    Time time_;
    Application application_;
    Random random_;
    MainThreadDispatcher dispatcher_;
    DelayedCalls delayedCalls_{time_};
    Waits waits_{time_};
    Screen screen_;
    FrameHooks hooks_;
    AssetTypeRegistry assetTypes_;
    ComponentRegistry componentTypes_;
    AssetDatabase assets_{assetTypes_, componentTypes_};
    NavMesh navMesh_;
    Physics physics_{log_};
    IInjector* injector_ = nullptr;
    bool inFrame_ = false;
    Scene* activeScene_ = nullptr;
    std::vector<std::pair<std::weak_ptr<const void>, std::function<void()>>> sceneChanged_;
    // Last, so scene objects go before the services they may use.
    std::vector<std::unique_ptr<Scene>> scenes_;
};

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    for (const auto& scene : scenes_) {
        for (T* component : scene->FindObjectsOfType<T>(includeInactive)) {
            found.push_back(component);
        }
    }
    return found;
}

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
    for (const auto& scene : scenes_) {
        if (T* component = scene->FindObjectOfType<T>(includeInactive)) {
            return component;
        }
    }
    return nullptr;
}

}  // namespace engine
