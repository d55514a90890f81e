/*
 * Lists the post-process pass as the one system of this feature.
 */
#include "frame/common_feature.hpp"

#include "frame/postprocess_actions_system.hpp"

namespace Common {

std::vector<Core::SystemType> CommonFeature::SupportedSystems() const {
    return {Core::SystemType::Of<PostprocessActionsSystem>()};
}

}  // namespace Common
