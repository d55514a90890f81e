#pragma once

#include <vector>

#include "frame/base_feature.hpp"

namespace Storage {

// The save game's systems, in run order: the Loaded flag's cleanup (Postprocessing), the
// offline revenue paid when a saved game is loaded (Processing, asset-hosted) and the save
// service, whose cleanup step rebuilds a loaded game (Late).
class StorageFeature : public Core::BaseFeature {
public:
    StorageFeature() : BaseFeature("Storage") {}

    std::vector<Core::SystemType> SupportedSystems() const override;
};

}  // namespace Storage
