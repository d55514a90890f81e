#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/currency_number.hpp"
#include "tavern/price_info.hpp"
#include "tavern/scriptable_info.hpp"

class PlacementScriptableEntity;

// Configuration asset of one building site: which placements can be built there, whether it
// starts locked, and the overrides of prices, revenue scale and rank requirement that
// otherwise come from the placement definitions.
class PlacementPoint : public ScriptableInfo {
public:
    // Refuses an empty variant, naming the asset and the field.
    void Fields(engine::FieldVisitor& visit) override;
    std::string Prefix() const override { return "point"; }

    const std::vector<const PlacementScriptableEntity*>& Variants() const { return _variants; }
    std::int32_t SegmentIndex() const { return _segmentIndex; }
    std::int32_t StepIndex() const { return _stepIndex; }
    bool Locked() const { return _locked; }
    bool HideLocked() const { return _hideLocked; }
    // Spelt as the asset format spells it.
    bool HsaOverridePrice() const { return _hsaOverridePrice; }
    const PriceInfo& OverridePrice() const { return _overridePrice; }
    bool HasOverrideGradePrice() const { return _hasOverrideGradePrice; }
    const PriceInfo& OverrideGradePrice() const { return _overrideGradePrice; }
    bool HasRevenueScale() const { return _hasRevenueScale; }
    Core::Types::CurrencyNumber RevenueScale() const { return _revenueScale; }
    bool HasRequiresRank() const { return _hasRequiresRank; }
    std::int32_t RequiresRank() const { return _requiresRank; }
    bool OverrideGuestsCapacityPrice() const { return _overrideGuestsCapacityPrice; }
    const PriceInfo& GuestsCapacityPrice() const { return _guestsCapacityPrice; }
    bool OverrideGuestsRankPrice() const { return _overrideGuestsRankPrice; }
    std::int32_t GuestsRankRequirement() const { return _guestsRankRequirement; }
    const PriceInfo& GuestsRankPrice() const { return _guestsRankPrice; }

private:
    std::vector<const PlacementScriptableEntity*> _variants;
    std::int32_t _segmentIndex = 0;
    std::int32_t _stepIndex = 0;
    bool _locked = false;
    bool _hideLocked = false;
    bool _hsaOverridePrice = false;
    PriceInfo _overridePrice;
    bool _hasOverrideGradePrice = false;
    PriceInfo _overrideGradePrice;
    bool _hasRevenueScale = false;
    Core::Types::CurrencyNumber _revenueScale;
    bool _hasRequiresRank = false;
    std::int32_t _requiresRank = 0;
    bool _overrideGuestsCapacityPrice = false;
    PriceInfo _guestsCapacityPrice;
    bool _overrideGuestsRankPrice = false;
    std::int32_t _guestsRankRequirement = 0;
    PriceInfo _guestsRankPrice;
};
