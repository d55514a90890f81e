/*
 * Names the save game's systems by type without creating them; the list is in run order, so moving
 * a line changes the order the feature hands on.
 */
#include "save/storage_feature.hpp"

#include "save/cleanup_storage_player_system.hpp"
#include "save/contexts_to_save_model_service.hpp"
#include "tavern/providers/i_currency_provider.hpp"
#include "tavern/systems/offline/calc_afk_revenue_values_system.hpp"

namespace Storage {

std::vector<Core::SystemType> StorageFeature::SupportedSystems() const {
    return {Core::SystemType::Of<CleanupStoragePlayerSystem>(),
            Core::SystemType::Of<Storage::Systems::CalcAFKRevenueValuesSystem>(),
            Core::SystemType::Of<ContextsToSaveModelService>()};
}

}  // namespace Storage
