#pragma once

#include <vector>

#include "gen/placement/i_guests_listener.hpp"
#include "gen/placement/i_guests_rank_listener.hpp"
#include "gen/placement/i_item_making_rank_listener.hpp"
#include "gen/placement/i_placement_rank_listener.hpp"
#include "gen/placement/i_placement_selected_listener.hpp"
#include "gen/placement/i_placement_selected_removed_listener.hpp"
#include "platform/engine/component.hpp"
#include "tavern/systems/i_entity_game_object_listener.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace View::Behaviors {
class InteractPoint;
}

// The model of a placement inside its scene object: hands out the guests' seats, offers the
// points that guests and workers walk to and that widgets pin to, plays the upgrade effect,
// switches the add-on groups that follow the guest rank (or asks for the next model), and
// outlines the guests of a selected placement.
class PlacementView : public engine::Component,
                      public Core::Behaviors::IEntityGameObjectListener,
                      public IGuestsListener,
                      public IPlacementRankListener,
                      public IGuestsRankListener,
                      public IItemMakingRankListener,
                      public IPlacementSelectedListener,
                      public IPlacementSelectedRemovedListener {
public:
    // One add-on group: objects switched on together at one guest-rank step.
    struct GuestGradeAdditional {
        std::vector<engine::GameObject*> Items;
        void Fields(engine::FieldVisitor& visit);
    };

    // Where placement widgets pin: the UI snap point, else the view itself.
    engine::Transform& UiSnapPoint() const;
    // The centre of the placement (its upgrade effect plays there), else the view itself.
    engine::Transform& CenterSnapPoint() const;
    const std::vector<engine::Transform*>& WorkersPoints() const { return _workersPoints; }
    const std::vector<GuestGradeAdditional>& GuestGradeViews() const {
        return _guestsGradeAdditionals;
    }
    // Seat `index`'s point; nullptr for an index outside the list.
    View::Behaviors::InteractPoint* GetGuestPoint(int index) const;
    PlacementEntity* placement() const { return _entity; }

    // Raises std::invalid_argument for an entity that is not a placement.
    void Setup(ecs::Entity& entity) override;
    void OnGuests(PlacementEntity* entity, const ecs::OrderedSet<UnitEntity*>& units,
                  int32_t capacity) override;
    void OnRank(PlacementEntity* entity, int32_t value) override;
    void OnGuestsRank(PlacementEntity* entity, int32_t value) override;
    void OnItemMakingRank(PlacementEntity* entity, int32_t value) override;
    void OnSelected(PlacementEntity* entity) override;
    void OnSelectedRemoved(PlacementEntity* entity) override;

    void Fields(engine::FieldVisitor& visit) override;

    std::vector<View::Behaviors::InteractPoint*> _guestPoints;
    engine::Transform* _uiSnapPoint = nullptr;
    engine::Transform* _centerSnapPoint = nullptr;
    std::vector<engine::Transform*> _workersPoints;
    std::vector<GuestGradeAdditional> _guestsGradeAdditionals;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void PlayGradeEffect();
    void ApplyGuestRankStep(int32_t guestsRank);
    void SeatGuests(const ecs::OrderedSet<UnitEntity*>& units, int32_t capacity);
    void SetGuestsOutline(bool enabled);
    bool IsBound() const;

    PlacementEntity* _entity = nullptr;
};
