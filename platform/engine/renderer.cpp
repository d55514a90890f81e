/*
 * Keeps material slots as plain pointers, beside a list of shared pointers that keeps run-time
 * copies alive. Materials set through the shared setters are not kept alive here; those given to
 * SetMaterial are.
 */
#include "platform/engine/renderer.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/field_visitor.hpp"
#include "platform/engine/material.hpp"

namespace engine {

Material* Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetSharedMaterial(Material* material) {
    if (materials_.empty()) {
        materials_.push_back(material);
    } else {
        materials_.front() = material;
    }
}

void Renderer::SetSharedMaterials(std::vector<Material*> materials) {
    materials_ = std::move(materials);
}

void Renderer::SetMaterial(int index, std::shared_ptr<Material> material) {
    if (index < 0) {
        throw std::out_of_range("material slot " + std::to_string(index) + " of " + ToString());
    }
    const auto slot = static_cast<std::size_t>(index);
    if (materials_.size() <= slot) {
        // Slots skipped over stay null: index 2 on a one-slot renderer leaves slot 1 empty.
        materials_.resize(slot + 1, nullptr);
    }
    materials_[slot] = material.get();
    // A material put into several slots is held once. One replaced in its slot stays held, so
    // references to it remain valid.
    if (material != nullptr && std::find(owned_.begin(), owned_.end(), material) == owned_.end()) {
        owned_.push_back(std::move(material));
    }
}

Material& Renderer::material() {
    // The null test matters on its own: with slot 0 empty both pointers are null and would compare
    // equal. Once another material is put into slot 0, the next call copies that one.
    if (ownCopy_ == nullptr || sharedMaterial() != ownCopy_) {
        const Material* source = sharedMaterial();
        std::shared_ptr<Material> copy =
            source != nullptr ? source->Copy() : std::make_shared<Material>();
        ownCopy_ = copy.get();
        SetMaterial(0, std::move(copy));
    }
    return *ownCopy_;
}

void Renderer::Fields(FieldVisitor& visit) {
    visit("enabled", enabled);
    visit("sharedMaterials", materials_);
    // Must follow the visit of the slots above, since the owners are rebuilt from the pointers
    // just read.
    if (visit.reading()) {
        // A copy of a renderer (Instantiate) shares the run-time material copies of the
        // original, so it must keep them alive too; assets are owned by the database.
        owned_.clear();
        for (Material* material : materials_) {
            if (material == nullptr) {
                continue;
            }
            // The lock yields null for a material no shared pointer manages, which is then left
            // out.
            if (std::shared_ptr<Material> held = material->weak_from_this().lock()) {
                if (std::find(owned_.begin(), owned_.end(), held) == owned_.end()) {
                    owned_.push_back(std::move(held));
                }
            }
        }
    }
}

void SkinnedMeshRenderer::Fields(FieldVisitor& visit) {
    Renderer::Fields(visit);
    visit("bones", bones);
}

}  // namespace engine
