#pragma once

#include <cstdint>
#include <vector>

#include "combat/ability.hpp"

struct ActivationParams;
class UnitEntity;
class UnitEffectEntity;

// An ability a unit can use in battle on a unit of either side. Being in force changes
// nothing on the unit; using it does (Activate).
class ActiveAbility : public Ability {
public:
    void Fields(engine::FieldVisitor& visit) override;

    std::int32_t Cooldown() const { return _cooldown; }

    void Apply(const AbilityUsageContext& context) const override;
    void Cancel(const AbilityUsageContext& context) const override;
    // Uses the ability once.
    virtual void Activate(const AbilityUsageContext& context,
                          const ActivationParams& parameters) const = 0;

    // The unit's active abilities in the order its ability map enumerates them: a position in
    // this list is what the battle's ability command and the battle screen's bar call an
    // ability index. Empty for a unit without abilities.
    static std::vector<const ActiveAbility*> Of(const UnitEntity& unit);

protected:
    // A new effect caused by the ability's unit on the target, for Activate to complete;
    // nullptr when there is no target.
    static UnitEffectEntity* CreateEffect(const AbilityUsageContext& context,
                                          const ActivationParams& parameters);

private:
    std::int32_t _cooldown = 0;
};
