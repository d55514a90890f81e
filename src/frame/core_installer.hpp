#pragma once

#include <cstdint>
#include <vector>

#include "frame/scriptable_system.hpp"
#include "platform/di/installer.hpp"
#include "platform/engine/asset.hpp"

namespace engine {
class PlayerPrefs;
}

namespace Core::Scriptables {
class AssortmentProvider;
class CoreConfig;
class CurrencyProviderScriptable;
}  // namespace Core::Scriptables

namespace Core::Installers {

// Installs the tavern's core: the target frame rate, the shared contexts root, the tuning
// constants (also set as the Game context's CoreConfig), injected copies of the currency and
// assortment providers (each when set), every plain system class of the game as a single
// instance, the core asset-hosted systems, the tavern's CoreFeature as a BaseFeature, and the
// event-system groups of the Game, Unit, Placement, Inventory, Player and Command contexts as
// Feature, in this order.
//
// Resolves engine::Engine from the container chain for the frame rate.
class CoreInstaller : public engine::Asset, public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
    void Fields(engine::FieldVisitor& visit) override;

    // "Cleanup player data": a developer's action, never run by the game itself. Deletes every
    // value of the preference store; the save file is left alone.
    void CleanupPlayerData(engine::PlayerPrefs& prefs) const;

    std::int32_t _fixedFPS = 60;
    const Scriptables::CurrencyProviderScriptable* _currencyProviderScriptable = nullptr;
    const Scriptables::CoreConfig* _coreConfig = nullptr;
    const Scriptables::AssortmentProvider* _assortmentProvider = nullptr;
    std::vector<const ScriptableSystem*> _coreScriptableSystems;
};

}  // namespace Core::Installers
