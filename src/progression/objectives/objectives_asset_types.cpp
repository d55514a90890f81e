/*
 * Ties the objectives' asset classes to the type names that content refers to, so a name changed
 * here must change in the content as well. Of the systems, the two hosted by assets are listed,
 * since their instances carry settings loaded from content.
 */
#include "progression/objectives/objectives_asset_types.hpp"

#include "platform/engine/asset_type_registry.hpp"
#include "progression/objective_group.hpp"
#include "progression/objectives/generate_objectives_system.hpp"
#include "progression/objectives/init_complexity_system.hpp"
#include "progression/objectives/objectives_config.hpp"
#include "progression/objectives/objectives_installer.hpp"

namespace Objectives {

void RegisterObjectivesAssetTypes(engine::AssetTypeRegistry& types) {
    types.Register<ObjectiveGroup>("ObjectiveGroup");
    types.Register<Scriptables::ObjectivesConfig>("ObjectivesConfig");
    types.Register<Systems::GenerateObjectivesSystem>("GenerateObjectivesSystem");
    types.Register<Systems::InitComplexitySystem>("InitComplexitySystem");
    types.Register<Installers::ObjectivesInstaller>("ObjectivesInstaller");
}

}  // namespace Objectives
