#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"

struct PriceInfo;

namespace ui {
class Image;
class Sprite;
class Text;
}  // namespace ui

namespace UI {

// A price label: the amount in short notation and, when it has an icon image, the currency's
// icon (hidden when there is none).
class UIPrice : public engine::Component {
public:
    void Setup(const PriceInfo& info);
    void Setup(const ui::Sprite* icon, const std::string& text);

    void Fields(engine::FieldVisitor& visit) override;

    engine::WeakRef<ui::Image> _priceIcon;
    engine::WeakRef<ui::Text> _priceText;

private:
    // Lists set their prices again every frame: the short text of the amount last set, kept
    // while the amount (to the bit) and the number format stay.
    bool _formatted = false;
    std::uint64_t _formattedBits = 0;
    std::uint64_t _formattedVersion = 0;
    std::string _formattedText;
};

}  // namespace UI
