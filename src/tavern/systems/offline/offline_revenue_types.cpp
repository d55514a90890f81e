/*
 * Binds a type name to its C++ class; the string has to match the one in the asset files, so
 * renaming the class must not change it.
 */
#include "tavern/systems/offline/offline_revenue_types.hpp"

#include "gen/contexts.hpp"
#include "platform/engine/asset_type_registry.hpp"
#include "save/local_clock.hpp"
#include "tavern/providers/i_currency_provider.hpp"
#include "tavern/systems/offline/calc_afk_revenue_values_system.hpp"

namespace Storage::Systems {

void RegisterOfflineRevenueTypes(engine::AssetTypeRegistry& assets) {
    assets.Register<CalcAFKRevenueValuesSystem>("CalcAFKRevenueValuesSystem");
}

}  // namespace Storage::Systems
