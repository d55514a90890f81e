#include "frame/game_controller.hpp"

#include <string>

#include "frame/system_registry.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"

namespace Core {

namespace {

constexpr OrderingLayerType kLayers[] = {OrderingLayerType::Basic, OrderingLayerType::Processing,
                                         OrderingLayerType::Postprocessing,
                                         OrderingLayerType::Late};

}  // namespace

void GameController::Construct(di::Container& container, std::vector<BaseFeature*> features,
                               std::vector<Feature*> commonFeatures) {
    engine::Log& log = engine().log();
    _systemsCounter = 0;
    log.Info("Loaded features: " + std::to_string(features.size()));

    _layeredSystems.clear();
    _layersOrder.assign(std::begin(kLayers), std::end(kLayers));
    for (OrderingLayerType layer : kLayers) {
        _layeredSystems[layer] = std::make_unique<SystemsContainer>(_enableDebug, log);
    }

    for (BaseFeature* feature : features) {
        for (const SystemType& type : feature->SupportedSystems()) {
            // An unbound class is a configuration error and ends the construction here.
            ecs::ISystem* system = container.ResolveAs<ecs::ISystem>(type.id);
            if (system == nullptr) {
                continue;
            }
            feature->Add(*system);
            _layeredSystems.at(type.layer)->Add(*system);
            ++_systemsCounter;
        }
    }

    // Searched once: hosted systems that are inactive now or come later never join.
    for (MonoSystem* system : engine().FindObjectsOfType<MonoSystem>(true)) {
        if (system->IsActive()) {
            AddSystem(*system);
        }
    }

    for (Feature* group : commonFeatures) {
        _layeredSystems.at(OrderingLayerType::Late)->Add(*group);
        ++_systemsCounter;
    }

    log.Info("Loaded systems: " + std::to_string(_systemsCounter));
}

void GameController::AddSystem(MonoSystem& system) {
    const SystemClass& systemClass =
        SystemRegistry::Game().Require(typeid(system), "Hosted system");
    // The component is deleted with its object; the layer then skips it.
    _layeredSystems.at(systemClass.layer)->Add(system, system.lifetime());
    ++_systemsCounter;
}

void GameController::Fields(engine::FieldVisitor& visit) {
    visit("_enableDebug", _enableDebug);
}

SystemsContainer* GameController::layer(OrderingLayerType layer) const {
    auto found = _layeredSystems.find(layer);
    return found == _layeredSystems.end() ? nullptr : found->second.get();
}

void GameController::Start() {
    for (OrderingLayerType layer : _layersOrder) {
        _layeredSystems.at(layer)->Initialize();
    }
}

void GameController::Update() {
    for (OrderingLayerType layer : _layersOrder) {
        _layeredSystems.at(layer)->Execute();
    }
    for (OrderingLayerType layer : _layersOrder) {
        _layeredSystems.at(layer)->Cleanup();
    }
    if (_enableDebug) {
        engine().log().Info("GameController: End systems update");
    }
}

}  // namespace Core
