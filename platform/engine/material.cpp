/*
 * Stores shader properties in one container per kind, colours and floats in maps and textures in a
 * list, and answers lookups by name. A missing property gives a neutral default rather than an
 * error, so callers that must tell a missing one from a stored zero ask the Has methods first.
 * Copies take the containers by value but still point at the same textures.
 */
#include "platform/engine/material.hpp"

#include <algorithm>

#include "platform/engine/field_visitor.hpp"
#include "platform/engine/texture.hpp"

namespace engine {

void Material::TextureProperty::Fields(FieldVisitor& visit) {
    visit("name", name);
    visit("texture", texture);
}

std::string Material::name() const {
    // Only a copy has copyName_ set; copying a copy named "Unit (Copy)" gives "Unit (Copy)
    // (Copy)".
    return copyName_.empty() ? Asset::name() : copyName_;
}

std::shared_ptr<Material> Material::Copy() const {
    auto copy = std::make_shared<Material>();
    copy->copyName_ = name() + " (Copy)";
    copy->shader = shader;
    copy->colors_ = colors_;
    copy->floats_ = floats_;
    copy->textures_ = textures_;
    return copy;
}

bool Material::HasProperty(std::string_view property) const {
    return HasColor(property) || HasFloat(property) || HasTexture(property);
}

bool Material::HasColor(std::string_view property) const {
    return colors_.find(property) != colors_.end();
}

bool Material::HasFloat(std::string_view property) const {
    return floats_.find(property) != floats_.end();
}

bool Material::HasTexture(std::string_view property) const {
    return std::any_of(textures_.begin(), textures_.end(),
                       [&](const TextureProperty& slot) { return slot.name == property; });
}

glm::vec4 Material::GetColor(std::string_view property) const {
    const auto found = colors_.find(property);
    return found == colors_.end() ? glm::vec4(0, 0, 0, 0) : found->second;
}

float Material::GetFloat(std::string_view property) const {
    const auto found = floats_.find(property);
    return found == floats_.end() ? 0.0f : found->second;
}

Texture* Material::GetTexture(std::string_view property) const {
    for (const TextureProperty& slot : textures_) {
        // The first slot wins if two share a name.
        if (slot.name == property) {
            return slot.texture;
        }
    }
    // Null also comes back for a slot that exists with no texture set; HasTexture tells the two
    // apart.
    return nullptr;
}

void Material::SetColor(std::string_view property, const glm::vec4& color) {
    colors_.insert_or_assign(std::string(property), color);
}

void Material::SetFloat(std::string_view property, float value) {
    floats_.insert_or_assign(std::string(property), value);
}

void Material::Fields(FieldVisitor& visit) {
    visit("shader", shader);
    visit("colors", colors_);
    visit("floats", floats_);
    visit("textures", textures_);
}

}  // namespace engine
