#pragma once

#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/asset.hpp"

namespace engine {

class Texture;

/// A material: a shader name and named shader properties (colours, floats, textures). Loaded
/// as an asset, or made as an independent copy of another at run time.
///
///     {"type": "Material", "id": "mat.unit", "fields": {"shader": "Unit",
///      "colors": {"_Emit": [0, 0, 0, 1]}, "floats": {"_Highlight": 0},
///      "textures": [{"name": "_MainTex", "texture": "tex.unit"}]}}
///
/// Copies are held by shared pointers; renderers given a copy share in keeping it alive.
class Material : public Asset, public std::enable_shared_from_this<Material> {
public:
    struct TextureProperty {
        std::string name;
        Texture* texture = nullptr;

        void Fields(FieldVisitor& visit);
    };

    std::string shader;

    std::string name() const override;

    /// A new material with this one's shader and properties; later changes to either leave
    /// the other alone. Its name is this one's with " (Copy)" added.
    std::shared_ptr<Material> Copy() const;

    /// Whether any property (of any kind) is called `property`.
    bool HasProperty(std::string_view property) const;
    bool HasColor(std::string_view property) const;
    bool HasFloat(std::string_view property) const;
    bool HasTexture(std::string_view property) const;

    /// Unknown properties read as transparent black, 0 and no texture.
    glm::vec4 GetColor(std::string_view property) const;
    float GetFloat(std::string_view property) const;
    Texture* GetTexture(std::string_view property) const;

    /// Setting a property the material lacks adds it.
    void SetColor(std::string_view property, const glm::vec4& color);
    void SetFloat(std::string_view property, float value);

    const std::map<std::string, glm::vec4, std::less<>>& colors() const { return colors_; }
    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }

    void Fields(FieldVisitor& visit) override;

private:
    std::string copyName_;
    std::map<std::string, glm::vec4, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::vector<TextureProperty> textures_;
};

}  // namespace engine
