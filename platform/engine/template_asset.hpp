#pragma once

#include <memory>

#include "platform/engine/asset.hpp"
#include "platform/engine/scene.hpp"

namespace engine {

/// An object template (prefab): a hierarchy loaded from a template file, kept in a scene of
/// its own that never runs. References to the template's identifier resolve to its root
/// object; Scene::Instantiate makes live copies of it.
class Template final : public Asset {
public:
    GameObject& root() const { return *root_; }

private:
    friend class AssetDatabase;

    Template() : scene_(std::make_unique<Scene>("template")) {}

    std::unique_ptr<Scene> scene_;
    GameObject* root_ = nullptr;
};

}  // namespace engine
