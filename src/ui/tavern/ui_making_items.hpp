#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "frame/mono_reactive_system.hpp"
#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/placement.hpp"
#include "platform/di/container.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/object.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace ui {
class Canvas;
}

namespace UI {

class UIMakingItemView;

// The player's item-making buttons: one per making slot of every placement that makes items,
// floating at the slot's worker point, made when the slot is first seen and refreshed every
// frame. A button whose placement is gone (a load rebuilds them all) or whose slot is gone
// goes too.
class UIMakingItems : public Core::MonoReactiveSystem<PlacementEntity> {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Basic;

    using ConstructDeps = di::Deps<Contexts, di::Container>;
    void Construct(Contexts& contexts, di::Container& container);

    // Refreshes the buttons every run, not only when placements were collected.
    void Execute() override;
    ecs::PendingFlag* pendingFlag() override { return nullptr; }

    // The button of `placement`'s slot `index`, nullptr when there is none.
    UIMakingItemView* Button(PlacementEntity* placement, int index) const;

    void Fields(engine::FieldVisitor& visit) override;

    engine::GameObject* _template = nullptr;
    engine::WeakRef<engine::Transform> _parent;

protected:
    std::unique_ptr<ecs::ICollector> GetTrigger(ecs::Context<PlacementEntity>& context) override;
    bool Filter(PlacementEntity* entity) override;
    void Execute(std::vector<PlacementEntity*>& entities) override;
    void OnDestroy() override;

private:
    // Entities are reused: a placement is known by its creation index, not its address.
    using Key = std::pair<int, int>;
    struct Link {
        PlacementEntity* Placement = nullptr;
        engine::WeakRef<UIMakingItemView> View;
    };

    using Entry = std::pair<Key, Link>;

    // Whether the button's placement and slot are still there.
    static bool KeepButton(const Key& key, const Link& link);
    void RemoveButton(UIMakingItemView* view);
    // The first entry whose key is not below `key`.
    template <class Entries>
    static auto LowerBound(Entries& entries, const Key& key) {
        return std::lower_bound(entries.begin(), entries.end(), key,
                                [](const Entry& entry, const Key& k) { return entry.first < k; });
    }

    Contexts* _contexts = nullptr;
    di::Container* _container = nullptr;
    engine::WeakRef<ui::Canvas> _rootCanvas;
    // In key order. Every button is refreshed every frame: a sorted vector is walked without
    // a tree's steps from node to node.
    std::vector<Entry> _items;
};

TAVERN_REGISTER_SYSTEM(UIMakingItems);

}  // namespace UI
