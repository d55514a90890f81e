#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "progression/loot/i_lootbox_view.hpp"
#include "progression/loot_item.hpp"
#include "tavern/basic_rarity_type.hpp"

class IItemsProvider;
class InventoryScriptableEntity;

// Which kind of item a lootbox holds.
enum class LootType : std::int32_t { All = 0, OnlyUnits = 1, OnlyEquipments = 2 };

// Loot of one unit card or piece of equipment of a rarity drawn by weight, with pity: a rarity
// of `_assureItems` comes for sure once that many opens in a row went without it. The counts
// of opens without each rarity live on the box's Game entity (found by the "LootItem" index),
// which is saved, so pity carries over restarts.
class Lootbox : public LootItem, public ILootboxView {
public:
    struct LootboxRarityChance {
        BasicRarityType Rarity = BasicRarityType::Simple;
        float Chance = 0.0f;
        void Fields(engine::FieldVisitor& visit);
    };
    struct LootboxRarityAssure {
        BasicRarityType Rarity = BasicRarityType::Simple;
        std::int32_t UsageCount = 0;
        void Fields(engine::FieldVisitor& visit);
    };
    using Counters = std::map<BasicRarityType, std::int32_t>;

    // Refuses chances that are empty or sum below 1, naming the asset and the field.
    void Fields(engine::FieldVisitor& visit) override;

    const RarityType* Rarity() const override { return _rarity; }
    const ui::Sprite* ImageOpen() const override { return _imageOpen; }
    const ui::Sprite* ImageClose() const override { return _imageClose; }

    const std::vector<LootboxRarityChance>& Chances() const { return _chances; }
    const std::vector<LootboxRarityAssure>& AssureItems() const { return _assureItems; }
    LootType Type() const { return _lootType; }

    // The rarity a pity rule guarantees with these counters; nothing when none is due.
    std::optional<BasicRarityType> DueAssure(const Counters& counters) const;
    // The rarity a roll of `x` lands on, walking the chances highest first as weights; a walk
    // that runs past the end (the weights' rounding) takes the last entry it walked.
    BasicRarityType Walk(float x) const;
    // The counters after an open gave `rarity`.
    Counters Counted(Counters counters, BasicRarityType rarity) const;
    // The candidates of `rarity` (or, above Simple, the first lower grade down to Rare that
    // has some) of the kind asked for.
    static std::vector<const InventoryScriptableEntity*> Candidates(const IItemsProvider& provider,
                                                                    BasicRarityType rarity,
                                                                    LootType type);
    // Candidates of the kind `type` of exactly that grade.
    static std::vector<const InventoryScriptableEntity*> ListOf(const IItemsProvider& provider,
                                                                BasicRarityType rarity,
                                                                LootType type);

protected:
    void OnTakeLoot(Contexts& contexts, PlayerEntity& player, SeededRandom& random,
                    GameEventEntity& lootEvent) const override;

private:
    std::vector<LootboxRarityChance> _chances;
    std::vector<LootboxRarityAssure> _assureItems;
    LootType _lootType = LootType::All;
    float _equipmentChance = 0.0f;
    const RarityType* _rarity = nullptr;
    const ui::Sprite* _imageOpen = nullptr;
    const ui::Sprite* _imageClose = nullptr;
};
