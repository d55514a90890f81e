#pragma once

#include "frame/i_entity_value.hpp"

class UnitEntity;

namespace CoreCombat::Components::UnitEffect {

// Hand-written half of an effect's Target record: the unit the effect acts on.
class TargetComponentMembers : public IEntityValue<UnitEntity> {
public:
    UnitEntity* Entity() const override;
};

}  // namespace CoreCombat::Components::UnitEffect
