#include "platform/engine/engine.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/engine/builtin_types.hpp"
#include "platform/engine/hierarchy_loader.hpp"
#include "platform/engine/injector.hpp"

namespace engine {

Engine::Engine(std::filesystem::path persistentDataPath)
    : application_(std::move(persistentDataPath)) {
    RegisterBuiltinTypes(assetTypes_, componentTypes_);
}

Engine::~Engine() = default;

// The one place that fixes the order of a frame.
void Engine::Frame(float dt) {
    if (inFrame_) {
        throw std::logic_error("Engine::Frame was called from inside a frame");
    }
    if (!std::isfinite(dt) || dt < 0) {
        throw std::invalid_argument("frame step must be a finite number >= 0, got " +
                                    std::to_string(dt));
    }
    inFrame_ = true;
    struct FrameEnd {
        bool& flag;
        ~FrameEnd() { flag = false; }
    } frameEnd{inFrame_};

    // Scenes loaded during the frame join at the next one.
    const std::size_t sceneCount = scenes_.size();

    // 1. Input queued since the last frame reaches the UI and the scene.
    hooks_.Run(FramePoint::DeliverInput, log_);

    // 2. Time moves on; what was waiting for it, or for the main thread, runs.
    time_.Advance(dt);
    delayedCalls_.RunDue(log_);
    dispatcher_.Drain(log_);

    // 3. Components: Start on the new ones, then Update on every active one; trigger contacts
    //    where Update moved things; then the ticks that must follow every Update
    //    (behaviour-graph owners).
    for (std::size_t i = 0; i < sceneCount; ++i) {
        scenes_[i]->StartNewComponents();
    }
    for (std::size_t i = 0; i < sceneCount; ++i) {
        scenes_[i]->UpdateComponents();
    }
    physics_.Step();
    hooks_.Run(FramePoint::AfterUpdate, log_);

    // 4. Tweens and timers advance; waits for "end of frame" and "next frame" resume.
    hooks_.Run(FramePoint::AdvanceTweens, log_);
    waits_.Resume(log_);

    // 5. Deferred destroys. An OnDestroy may destroy more, in any scene: repeat until calm.
    //    By index: an OnDestroy may make scenes too.
    for (bool destroyed = true; destroyed;) {
        destroyed = false;
        for (std::size_t i = 0; i < scenes_.size(); ++i) {
            destroyed = scenes_[i]->ApplyDestroys() || destroyed;
        }
    }
    std::erase_if(scenes_, [](const auto& scene) { return scene->unloading_; });
}

Scene& Engine::CreateScene(std::string name) {
    scenes_.push_back(std::unique_ptr<Scene>(new Scene(std::move(name), *this)));
    Scene& scene = *scenes_.back();
    if (activeScene_ == nullptr) {
        ChangeActiveScene(&scene);
    }
    return scene;
}

Scene& Engine::LoadScene(std::string_view name, LoadSceneMode mode) {
    const SceneDocument* document = assets_.FindScene(name);
    if (document == nullptr) {
        throw AssetError({}, {}, "no scene named \"" + std::string(name) + "\"");
    }
    std::unique_ptr<Scene> scene(new Scene(document->name, *this));
    HierarchyLoader loader(componentTypes_, document->file,
                           [this](std::string_view id) { return assets_.ResolveReference(id); });
    for (std::size_t i = 0; i < document->objects.size(); ++i) {
        loader.Build(*scene, document->objects[i], nullptr, "objects[" + std::to_string(i) + "]");
    }
    loader.ReadFields();

    if (mode == LoadSceneMode::Single) {
        for (const auto& loaded : scenes_) {
            UnloadScene(*loaded);
        }
    }
    // Listed (and active when no scene is) before it is injected, so that what is being
    // injected finds the objects of its own scene.
    scenes_.push_back(std::move(scene));
    Scene& loaded = *scenes_.back();
    if (activeScene_ == nullptr) {
        ChangeActiveScene(&loaded);
    }
    if (injector_ != nullptr) {
        try {
            injector_->InjectScene(loaded);
        } catch (...) {
            Discard(loaded);
            throw;
        }
    }
    for (GameObject* root : loaded.rootObjects()) {
        loaded.BringToLife(*root);
    }
    return loaded;
}

void Engine::Discard(Scene& scene) {
    std::erase_if(scenes_, [&](const auto& listed) { return listed.get() == &scene; });
    if (activeScene_ == &scene) {
        ChangeActiveScene(FirstLoadedScene());
    }
}

void Engine::OnActiveSceneChanged(std::function<void()> handler, std::weak_ptr<const void> owner) {
    sceneChanged_.emplace_back(std::move(owner), std::move(handler));
}

void Engine::ChangeActiveScene(Scene* scene) {
    if (activeScene_ == scene) {
        return;
    }
    activeScene_ = scene;
    std::erase_if(sceneChanged_, [](const auto& entry) { return entry.first.expired(); });
    // A handler may add handlers; those hear the next change.
    const auto handlers = sceneChanged_;
    for (const auto& [owner, handler] : handlers) {
        if (!owner.expired()) {
            log_.Guarded(handler);
        }
    }
}

Scene* Engine::FirstLoadedScene() const {
    for (const auto& scene : scenes_) {
        if (!scene->unloading_) {
            return scene.get();
        }
    }
    return nullptr;
}

void Engine::UnloadScene(Scene& scene) {
    scene.unloading_ = true;
    scene.DestroyAll();
    if (activeScene_ == &scene) {
        ChangeActiveScene(FirstLoadedScene());
    }
}

bool Engine::UnloadScene(std::string_view name) {
    for (const auto& scene : scenes_) {
        if (!scene->unloading_ && scene->name() == name) {
            UnloadScene(*scene);
            return true;
        }
    }
    return false;
}

std::vector<Scene*> Engine::scenes() const {
    std::vector<Scene*> list;
    for (const auto& scene : scenes_) {
        list.push_back(scene.get());
    }
    return list;
}

GameObject& Engine::Instantiate(const GameObject& original, Transform* parent,
                                IInjector* injector) {
    Scene* target = parent != nullptr ? &parent->gameObject().scene() : activeScene_;
    if (target == nullptr) {
        throw std::logic_error("cannot instantiate " + original.name() + ": no scene is loaded");
    }
    return target->Instantiate(original, parent, injector);
}

void Engine::SetFocus(bool focused) {
    if (application_.focused_ == focused) {
        return;
    }
    application_.focused_ = focused;
    for (std::size_t i = 0; i < scenes_.size(); ++i) {
        scenes_[i]->SendFocus(focused);
    }
}

void Engine::Quit() {
    if (application_.quitting_) {
        return;
    }
    application_.quitting_ = true;
    for (std::size_t i = 0; i < scenes_.size(); ++i) {
        scenes_[i]->SendQuit();
    }
}

}  // namespace engine
