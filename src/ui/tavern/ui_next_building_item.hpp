#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/event.hpp"
#include "platform/ecs/group.hpp"
#include "platform/ecs/ordered_set.hpp"
#include "platform/engine/object.hpp"
#include "ui/elements/ui_entity_linked_element.hpp"

class PlacementEntity;
class PlacementPoint;
class PlacementScriptableEntity;

namespace ui {
class Text;
}

namespace UI {

class UIPrice;

// One build marker, pinned over its site: the build price, or the lock with the rank the site
// needs. It reads the site again at a refresh of its list only when something it was worked
// out from may have changed, and writes its widgets only when what they show was worked out
// differently from the last refresh.
class UINextBuildingItem : public UIEntityLinkedElement<GameEntity> {
public:
    // A marker deleted without being destroyed first (its scene torn down) must not be
    // called by the groups it watches.
    ~UINextBuildingItem() override { Unwatch(); }

    using ConstructDeps = di::Deps<Contexts>;
    void Construct(Contexts& contexts);

    void Setup(UIEntity* uiEntity, GameEntity* target) override;
    void UpdateState() override;

    void Fields(engine::FieldVisitor& visit) override;

protected:
    void OnDestroy() override;

private:
    // The widgets, set only through Fields: see _read.
    engine::WeakRef<engine::GameObject> _locker;
    engine::WeakRef<UIPrice> _price;
    engine::WeakRef<ui::Text> _lockerText;

    // Works the marker out from its site and writes what changed; false when the site is gone
    // or has no point, and nothing was read.
    bool Refresh(GameEntity* site);
    // Whether a refresh would read all it read last time: see _read.
    bool ReadsAsBefore(const GameEntity* site) const;
    template <class TEntity>
    void Watch(ecs::Group<TEntity>& group);
    void Unwatch();

    Contexts* _contexts = nullptr;
    std::vector<ecs::Subscription> _watched;
    // The refresh runs every frame and nearly always finds nothing changed. What it reads from
    // entities (the site's point and lock, the local player and its rank) changes only
    // through the groups watched, which clear `entitiesAsRead`; the sites' points and the
    // placements' definitions are assets, fixed once loaded but for a definition's public
    // price fields, which are read again with the other inputs below. The widgets are not
    // inputs: each is written from the site alone, so one gone changes nothing the others
    // show, and they are set only through Fields, which clears `entitiesAsRead`.
    struct Read {
        bool entitiesAsRead = false;
        const GameEntity* site = nullptr;
        // The first variant when priced, else nullptr, with its price fields as read.
        const PlacementScriptableEntity* variant = nullptr;
        std::uint64_t amountBits = 0;
        const void* currency = nullptr;
        std::size_t built = 0;
        std::uint64_t formatVersion = 0;
    };
    Read _read;
    // The list refreshes every marker every frame. The placements built from the site's first
    // variant are the index's own live set, which stays where it is while the context lives,
    // so it is looked up once per variant rather than at every refresh.
    const PlacementScriptableEntity* _builtFrom = nullptr;
    const ecs::OrderedSet<PlacementEntity*>* _built = nullptr;

    // Everything the widgets were last written from. The marker is the only writer of its
    // widgets, so while these are the same to the bit the widgets already show them.
    struct Shown {
        const GameEntity* site = nullptr;
        const PlacementPoint* point = nullptr;
        const UIPrice* price = nullptr;
        const ui::Text* lockerText = nullptr;
        const engine::GameObject* locker = nullptr;
        const void* currency = nullptr;
        const void* icon = nullptr;
        std::uint64_t amountBits = 0;
        std::uint64_t formatVersion = 0;
        std::int32_t requiresRank = 0;
        bool priced = false;
        bool hasRequiresRank = false;
        bool locked = false;

        friend bool operator==(const Shown&, const Shown&) = default;
    };
    std::optional<Shown> _shown;
};

}  // namespace UI
