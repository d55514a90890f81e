#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Engine;
class GameObject;
class Scene;
}  // namespace engine

namespace ui {

/// The roots of one name in an engine's scenes, in scene and root order, as a search of the
/// roots by that name meets them, kept between searches: the scenes hold many roots of other
/// names (the world's), the structure changes in most frames, and the roots seldom do. Looked
/// for again when the roots version moves (see GameObject::rootsVersion), when a root made
/// since is of the name, when one of those kept has gained a parent, or when asked of another
/// engine.
class RootsNamed {
public:
    explicit RootsNamed(std::string name) : name_(std::move(name)) {}

    /// Destroyed ones included; valid until the scenes change.
    const std::vector<engine::GameObject*>& Of(const engine::Engine& engine);
    /// The same, kept once for every caller of the thread that asks for the name: the path
    /// look-ups from one root name look for its roots once between them.
    static const std::vector<engine::GameObject*>& Of(const engine::Engine& engine,
                                                      std::string_view name);

private:
    // A scene's roots as last looked at: those made since (of larger creation orders) come
    // after them.
    struct KeptScene {
        const engine::Scene* scene;
        std::uint64_t madeFrom;
    };

    // Whether the kept roots are still those of the name; the scenes' newer roots are taken in.
    bool Same(const engine::Engine& engine);
    void Look(const engine::Engine& engine);

    std::string name_;
    const engine::Engine* engine_ = nullptr;
    std::uint64_t rootsVersion_ = 0;
    std::vector<KeptScene> scenes_;
    std::vector<engine::GameObject*> roots_;
};

}  // namespace ui
