/*
 * Binds AudioFeature under the Core::BaseFeature contract and marks that binding NonLazy.
 */
#include "presentation/audio/audio_installer.hpp"

#include "platform/di/container.hpp"
#include "presentation/audio/audio_feature.hpp"

namespace Audio::Installers {

void AudioInstaller::InstallBindings(di::Container& container) {
    container.Bind<Core::BaseFeature>().To<AudioFeature>().NonLazy();
}

}  // namespace Audio::Installers
