#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "frame/base_feature.hpp"
#include "frame/feature.hpp"
#include "frame/mono_system.hpp"
#include "frame/ordering_layer_type.hpp"
#include "frame/systems_container.hpp"
#include "platform/di/container.hpp"
#include "platform/engine/component.hpp"

namespace Core {

// The systems loop, a component of the main scene. Built once by injection: every system
// that a feature lists (features in binding order, each list in order), then every active
// scene-hosted system, then the event-system groups (in Late), each in the layer its class
// states. Initialises the layers when it starts; every frame executes the four layers in
// order, then cleans them up in order.
class GameController : public engine::Component {
public:
    using ConstructDeps = di::Deps<di::Container, di::All<BaseFeature>, di::All<Feature>>;

    explicit GameController(bool enableDebug = false) : _enableDebug(enableDebug) {}

    void Construct(di::Container& container, std::vector<BaseFeature*> features,
                   std::vector<Feature*> commonFeatures);

    // Adds one hosted system to the layer its class states (Basic when its class is not in the
    // system catalogue) and counts it. Only after Construct.
    void AddSystem(MonoSystem& system);

    void Fields(engine::FieldVisitor& visit) override;

    // The layer's container; nullptr before Construct.
    SystemsContainer* layer(OrderingLayerType layer) const;
    std::int32_t systemsCounter() const { return _systemsCounter; }

protected:
    void Start() override;
    void Update() override;

private:
    using Layers = std::map<OrderingLayerType, std::unique_ptr<SystemsContainer>>;

    static void AddHosted(Layers& layers, MonoSystem& system);

    bool _enableDebug = false;
    Layers _layeredSystems;
    // The containers in layer order, looked up once: the loop runs them every frame.
    std::vector<SystemsContainer*> _layersInOrder;
    std::int32_t _systemsCounter = 0;
};

}  // namespace Core
