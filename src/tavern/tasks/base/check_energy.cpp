/*
 * Passes for an Energy value above 0; a unit without Energy fails.
 */
#include "tavern/tasks/base/check_energy.hpp"

#include "gen/unit.hpp"

namespace Core::Tasks {

bool CheckEnergy::OnCheck() {
    return _unitEntity->hasEnergy() && _unitEntity->energy()->Value > 0.0F;
}

}  // namespace Core::Tasks
