#pragma once

#include <vector>

#include "frame/base_feature.hpp"

namespace Storage {

// The save game's systems, in run order: the Loaded flag's cleanup (Postprocessing) and the
// save service, whose cleanup step rebuilds a loaded game (Late). The offline revenue system
// of the tavern belongs between them; the tavern lists it once it exists.
class StorageFeature : public Core::BaseFeature {
public:
    StorageFeature() : BaseFeature("Storage") {}

    std::vector<Core::SystemType> SupportedSystems() const override;
};

}  // namespace Storage
