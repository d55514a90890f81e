#pragma once

#include <vector>

#include "frame/mono_system.hpp"
#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/system.hpp"

class Contexts;
class InventoryMonoEntity;
class InventoryScriptableEntity;
class UnitMonoEntity;
class UnitScriptableEntity;

namespace Tutorial::Debug {

// One entity a developer's loader makes: from its definition (`Asset`), `Count` of them for a
// counted item (0 keeps the definition's count, and a count of 0 becomes 1), then the preset
// component's values when one is named; a disabled one is skipped.
template <class TAsset, class TPreset>
struct EntityPreset {
    bool Disabled = false;
    int Count = 0;
    const TAsset* Asset = nullptr;
    TPreset* Preset = nullptr;
    void Fields(engine::FieldVisitor& visit);
};
using InventoryEntityPreset = EntityPreset<InventoryScriptableEntity, InventoryMonoEntity>;
using UnitEntityPreset = EntityPreset<UnitScriptableEntity, UnitMonoEntity>;

// A developer's scene system that makes inventory items (the local player's) and units from
// presets when the systems loop starts.
class MonoEntityLoader : public Core::MonoSystem, public ecs::IInitializeSystem {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Postprocessing;

    using ConstructDeps = di::Deps<Contexts>;
    void Construct(Contexts& contexts) { _contexts = &contexts; }
    void Initialize() override;
    void Fields(engine::FieldVisitor& visit) override;

    std::vector<InventoryEntityPreset> _inventoryItems;
    std::vector<UnitEntityPreset> _unitItems;

private:
    Contexts* _contexts = nullptr;
};

TAVERN_REGISTER_SYSTEM(MonoEntityLoader);

}  // namespace Tutorial::Debug
