#pragma once

#include <memory>
#include <vector>

#include "platform/engine/component.hpp"

namespace engine {

class Material;

/// Base of the components that draw an object with materials, one per material slot. The
/// slots point at shared materials (assets) or at copies the renderer keeps alive.
class Renderer : public Component {
public:
    bool enabled = true;

    /// The material of slot 0, or nullptr.
    Material* sharedMaterial() const;
    /// Makes `material` the material of slot 0 (adding the slot when there is none).
    void SetSharedMaterial(Material* material);
    const std::vector<Material*>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<Material*> materials);

    /// Puts a material copy into slot `index` (growing the slots to reach it); the renderer
    /// shares in keeping it alive. Raises std::out_of_range for a negative index.
    void SetMaterial(int index, std::shared_ptr<Material> material);
    /// This renderer's own copy of slot 0, made from the shared material on first use (an
    /// empty material when there is none) and put into the slot.
    Material& material();

    void Fields(FieldVisitor& visit) override;

private:
    std::vector<Material*> materials_;
    std::vector<std::shared_ptr<Material>> owned_;
    Material* ownCopy_ = nullptr;
};

/// A renderer of a static mesh.
class MeshRenderer : public Renderer {};

/// A renderer of a mesh bent by a skeleton; `bones` are the skeleton's transforms, which
/// attachments are found by name among.
class SkinnedMeshRenderer : public Renderer {
public:
    std::vector<Transform*> bones;

    void Fields(FieldVisitor& visit) override;
};

}  // namespace engine
