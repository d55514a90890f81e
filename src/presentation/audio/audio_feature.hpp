#pragma once

#include <vector>

#include "frame/base_feature.hpp"

namespace Audio {

// The audio subsystem's systems: the start-up choice of the UI audio source.
class AudioFeature : public Core::BaseFeature {
public:
    AudioFeature() : BaseFeature("Audio") {}

    std::vector<Core::SystemType> SupportedSystems() const override;
};

}  // namespace Audio
