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
    log.Info("Loaded features: " + std::to_string(features.size()));

    // Built aside and taken over at the end: a configuration error leaves the loop as it was
    // rather than with half of its systems.
    Layers layers;
    std::int32_t counter = 0;
    for (OrderingLayerType layer : kLayers) {
        layers[layer] = std::make_unique<SystemsContainer>(_enableDebug, log);
    }

    for (BaseFeature* feature : features) {
        for (const SystemType& type : feature->SupportedSystems()) {
            // An unbound class is a configuration error and ends the construction here.
            ecs::ISystem* system = container.ResolveAs<ecs::ISystem>(type.id);
            if (system == nullptr) {
                continue;
            }
            // The layer first: the first list a system joins keeps its pending flag, and the
            // layer reads it every frame, beside the flags of the layer's other systems.
            layers.at(type.layer)->Add(*system);
            feature->Add(*system);
            ++counter;
        }
    }

    // Searched once: hosted systems that are inactive now or come later never join.
    for (MonoSystem* system : engine().FindObjectsOfType<MonoSystem>(true)) {
        if (system->IsActive()) {
            AddHosted(layers, *system);
            ++counter;
        }
    }

    for (Feature* group : commonFeatures) {
        layers.at(OrderingLayerType::Late)->Add(*group);
        ++counter;
    }

    _layeredSystems = std::move(layers);
    _layersInOrder.clear();
    for (OrderingLayerType layer : kLayers) {
        _layersInOrder.push_back(_layeredSystems.at(layer).get());
    }
    _systemsCounter = counter;
    log.Info("Loaded systems: " + std::to_string(_systemsCounter));
}

void GameController::AddSystem(MonoSystem& system) {
    AddHosted(_layeredSystems, system);
    ++_systemsCounter;
}

void GameController::AddHosted(Layers& layers, MonoSystem& system) {
    // The catalogue knows the layer a class states; a class missing from it states none that
    // the loop can see, and runs in Basic like every class that states none.
    const SystemClass* systemClass = SystemRegistry::Game().Find(typeid(system));
    const OrderingLayerType layer =
        systemClass != nullptr ? systemClass->layer : OrderingLayerType::Basic;
    // The component is deleted with its object; the layer then skips it.
    layers.at(layer)->Add(system, system.lifetime());
}

void GameController::Fields(engine::FieldVisitor& visit) {
    visit("_enableDebug", _enableDebug);
}

SystemsContainer* GameController::layer(OrderingLayerType layer) const {
    auto found = _layeredSystems.find(layer);
    return found == _layeredSystems.end() ? nullptr : found->second.get();
}

void GameController::Start() {
    for (SystemsContainer* layer : _layersInOrder) {
        layer->Initialize();
    }
}

void GameController::Update() {
    for (SystemsContainer* layer : _layersInOrder) {
        layer->Execute();
    }
    for (SystemsContainer* layer : _layersInOrder) {
        layer->Cleanup();
    }
    if (_enableDebug) {
        engine().log().Info("GameController: End systems update");
    }
}

}  // namespace Core
