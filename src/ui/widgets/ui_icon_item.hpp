#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"

namespace ui {
class Image;
class Sprite;
class Text;
}  // namespace ui

namespace UI {

// An icon tile: icon, a count text, and a rarity border that a missing sprite leaves as it was.
class UIIconItem : public engine::Component {
public:
    void Setup(const ui::Sprite* icon, const std::string& textValue, const ui::Sprite* rarityView);
    // The colour form: icon and text, and the colour tints the rarity image when there is one.
    void Setup(const ui::Sprite* icon, const std::string& textValue, const glm::vec4& colour);

    void Fields(engine::FieldVisitor& visit) override;

    engine::WeakRef<ui::Image> _image;
    engine::WeakRef<ui::Image> _rarityImage;
    engine::WeakRef<ui::Text> _text;
};

}  // namespace UI
