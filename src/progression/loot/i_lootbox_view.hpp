#pragma once

class RarityType;

namespace ui {
class Sprite;
}

// How the interface shows a box of loot: its rarity and the images of it closed and opened.
class ILootboxView {
public:
    virtual ~ILootboxView() = default;

    virtual const RarityType* Rarity() const = 0;
    virtual const ui::Sprite* ImageOpen() const = 0;
    virtual const ui::Sprite* ImageClose() const = 0;
};
