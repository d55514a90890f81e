#pragma once

#include "platform/di/installer.hpp"
#include "platform/engine/asset.hpp"

namespace Audio::Installers {

// Installs the audio subsystem: its feature.
class AudioInstaller : public engine::Asset, public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace Audio::Installers
