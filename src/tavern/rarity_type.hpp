#pragma once

#include <cstdint>
#include <string>

#include <glm/vec4.hpp>

#include "tavern/basic_rarity_type.hpp"
#include "tavern/price_info.hpp"
#include "tavern/scriptable_info.hpp"

namespace ui {
class Sprite;
}

// Configuration asset of a rarity: the multiplier and level cap that rarity feeds into the
// unit and card formulas, and what fusing an item of it pays back. Its identifier comes from
// its grade, so two rarities of one grade share it.
class RarityType : public ScriptableInfo {
public:
    // Refuses a grade outside the enumeration, naming the asset and the field.
    void Fields(engine::FieldVisitor& visit) override;
    std::string Prefix() const override { return "rarity"; }
    std::string Id() const override;

    ::BasicRarityType BasicRarityType() const { return _basicRarityType; }
    // Red, green, blue, alpha.
    const glm::vec4& Color() const { return _color; }
    std::int32_t Level() const { return _level; }
    std::int32_t LevelsPerRank() const { return _levelsPerRank; }
    // The border or background of item views of this rarity.
    const ui::Sprite* BorderView() const { return _borderView; }
    const PriceInfo& DestructItem() const { return _destructItem; }

private:
    ::BasicRarityType _basicRarityType = ::BasicRarityType::Simple;
    glm::vec4 _color{0.0f};
    std::int32_t _level = 0;
    std::int32_t _levelsPerRank = 0;
    const ui::Sprite* _borderView = nullptr;
    PriceInfo _destructItem;
};
