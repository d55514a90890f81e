/*
 * Binds a view model to its placement entity and keeps the two in step. Setup registers the
 * listeners and replays the state the placement already has; later changes arrive through the
 * On... callbacks. Guest changes lead to seating and outlines, rank changes to the upgrade effect,
 * and the guest rank also to ApplyGuestRankStep, which either switches add-ons on or requests
 * another model through UpdateView. Seats are not stored here: the PlacementIndex on each unit is
 * the record.
 */
#include "presentation/placement_view.hpp"

#include <algorithm>
#include <stdexcept>

#include "gen/placement.hpp"
#include "gen/unit.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/particle_system.hpp"
#include "presentation/effects/effects_pool.hpp"
#include "presentation/placements/guest_rank_view_step.hpp"
#include "presentation/placements/interact_point.hpp"
#include "presentation/unit_view.hpp"

void PlacementView::GuestGradeAdditional::Fields(engine::FieldVisitor& visit) {
    visit("Items", Items);
}

engine::Transform& PlacementView::UiSnapPoint() const {
    return _uiSnapPoint != nullptr ? *_uiSnapPoint : transform();
}

engine::Transform& PlacementView::CenterSnapPoint() const {
    return _centerSnapPoint != nullptr ? *_centerSnapPoint : transform();
}

View::Behaviors::InteractPoint* PlacementView::GetGuestPoint(int index) const {
    if (index < 0 || index >= static_cast<int>(_guestPoints.size())) {
        return nullptr;
    }
    return _guestPoints[static_cast<std::size_t>(index)];
}

// Must run before Start, which publishes the seat points only for a bound view. Guests, selection
// and guest rank are applied by direct calls because they may have been set before the listeners
// were added.
void PlacementView::Setup(ecs::Entity& entity) {
    auto* placement = dynamic_cast<PlacementEntity*>(&entity);
    if (placement == nullptr) {
        throw std::invalid_argument("PlacementView on " + gameObject().name() + ": " +
                                    entity.ToString() + " is not a placement");
    }
    _entity = placement;
    _entity->AddGuestsListener(this);
    if (_entity->hasGuests()) {
        OnGuests(_entity, _entity->guests()->Units, _entity->guests()->Capacity);
    }
    _entity->AddPlacementRankListener(this);
    _entity->AddGuestsRankListener(this);
    _entity->AddItemMakingRankListener(this);
    _entity->AddPlacementSelectedListener(this);
    _entity->AddPlacementSelectedRemovedListener(this);
    if (_entity->isSelected()) {
        OnSelected(_entity);
    }
    // A model made after the rank was reached (a load, a swap) shows what the rank earned.
    if (_entity->hasGuestsRank()) {
        // Calls the step directly rather than OnGuestsRank, so a model that is merely catching up
        // plays no upgrade effect. This can write a new UpdateView request while Setup is still
        // running.
        ApplyGuestRankStep(_entity->guestsRank()->Value);
    }
}

void PlacementView::OnGuests(PlacementEntity* /*entity*/, const ecs::OrderedSet<UnitEntity*>& units,
                             int32_t capacity) {
    // Seats below the capacity are shown and the others hidden: with four points and a capacity of
    // 2, points 0 and 1 are active, 2 and 3 are not.
    for (std::size_t k = 0; k < _guestPoints.size(); ++k) {
        if (_guestPoints[k] != nullptr) {
            _guestPoints[k]->gameObject().SetActive(static_cast<int32_t>(k) < capacity);
        }
    }
    // OnSelected outlined the guests present at that moment; a guest who joins while the placement
    // stays selected gets the outline here.
    if (IsBound() && _entity->isSelected()) {
        SetGuestsOutline(true);
    }
    SeatGuests(units, capacity);
}

// Works in two passes, because a guest late in the set may hold a seat that an earlier, unseated
// guest would otherwise be given. With capacity 3 and guests A on seat 0, B unseated, C on seat 2
// and D unseated, the first pass marks 0 and 2, B gets seat 1, and D finds nothing free and stays
// without an index. A negative capacity counts as zero seats.
void PlacementView::SeatGuests(const ecs::OrderedSet<UnitEntity*>& units, int32_t capacity) {
    // Every guest without a seat gets the smallest free one; guests who joined in the same
    // frame are all seated now rather than one per later change.
    std::vector<bool> taken(static_cast<std::size_t>(std::max(capacity, 0)), false);
    for (UnitEntity* guest : units) {
        if (guest->hasPlacementIndex()) {
            const int32_t index = guest->placementIndex()->Value;
            // An index outside the capacity is left on the unit but takes up no seat.
            if (index >= 0 && index < capacity) {
                taken[static_cast<std::size_t>(index)] = true;
            }
        }
    }
    // Runs forward across all guests: the seats behind it are already taken, so the search need
    // not restart for each one.
    std::size_t next = 0;
    for (UnitEntity* guest : units) {
        if (guest->hasPlacementIndex()) {
            continue;
        }
        while (next < taken.size() && taken[next]) {
            ++next;
        }
        if (next == taken.size()) {
            // No free seat; the guest search never lets more guests in than seats.
            return;
        }
        taken[next] = true;
        guest->ReplacePlacementIndex(static_cast<int32_t>(next));
    }
}

void PlacementView::OnRank(PlacementEntity* /*entity*/, int32_t /*value*/) {
    PlayGradeEffect();
}

void PlacementView::OnItemMakingRank(PlacementEntity* /*entity*/, int32_t /*value*/) {
    PlayGradeEffect();
}

void PlacementView::OnGuestsRank(PlacementEntity* /*entity*/, int32_t value) {
    PlayGradeEffect();
    ApplyGuestRankStep(value);
}

void PlacementView::OnSelected(PlacementEntity* /*entity*/) {
    SetGuestsOutline(true);
}

void PlacementView::OnSelectedRemoved(PlacementEntity* /*entity*/) {
    SetGuestsOutline(false);
}

void PlacementView::Fields(engine::FieldVisitor& visit) {
    visit("_guestPoints", _guestPoints);
    visit("_uiSnapPoint", _uiSnapPoint);
    visit("_centerSnapPoint", _centerSnapPoint);
    visit("_workersPoints", _workersPoints);
    visit("_guestsGradeAdditionals", _guestsGradeAdditionals);
}

// Hands the seat positions to the placement as plain world data, one entry per guest point, so
// that entry k belongs to seat k.
void PlacementView::Start() {
    if (_guestPoints.empty() || !IsBound()) {
        return;
    }
    std::vector<glm::vec3> points;
    points.reserve(_guestPoints.size());
    for (const View::Behaviors::InteractPoint* point : _guestPoints) {
        // A missing point keeps the seats after it at their indices.
        points.push_back(point != nullptr ? point->transform().position() : transform().position());
    }
    _entity->ReplaceGuestsPoints(std::move(points));
}

void PlacementView::OnDestroy() {
    // The component's presence is checked before each removal, since the entity may have lost a
    // listener component while still enabled. A disabled entity is not touched, only forgotten.
    if (IsBound()) {
        if (_entity->hasGuestsListener()) {
            _entity->RemoveGuestsListener(this);
        }
        if (_entity->hasPlacementRankListener()) {
            _entity->RemovePlacementRankListener(this);
        }
        if (_entity->hasGuestsRankListener()) {
            _entity->RemoveGuestsRankListener(this);
        }
        if (_entity->hasItemMakingRankListener()) {
            _entity->RemoveItemMakingRankListener(this);
        }
        if (_entity->hasPlacementSelectedListener()) {
            _entity->RemovePlacementSelectedListener(this);
        }
        if (_entity->hasPlacementSelectedRemovedListener()) {
            _entity->RemovePlacementSelectedRemovedListener(this);
        }
    }
    _entity = nullptr;
}

void PlacementView::PlayGradeEffect() {
    // A placement still flagged Init is being set up, so rank values arriving then play no effect.
    if (!IsBound() || _entity->isInit() || !_entity->hasAsset() ||
        _entity->asset()->Value == nullptr) {
        return;
    }
    const engine::ParticleSystem* effect = _entity->asset()->Value->GradeEffect();
    View::Behaviors::EffectsPool* pool = View::Behaviors::EffectsPool::Instance(engine());
    if (effect == nullptr || pool == nullptr) {
        return;
    }
    // The position comes from this placement, the rotation from the effect's own template.
    pool->GetParticle(*effect, CenterSnapPoint().position(), effect->transform().rotation(), true);
}

// Turns the guest rank into a model and its add-ons. If the template's models have 2 and 1 groups,
// rank 3 means groups 0 and 1 of the first model, while rank 4 is the base step of the second. A
// first model reaching rank 4 therefore only requests the second, whose own Setup then comes back
// here and finishes the step.
void PlacementView::ApplyGuestRankStep(int32_t guestsRank) {
    if (!IsBound() || !_entity->hasAsset() || _entity->asset()->Value == nullptr) {
        return;
    }
    const std::vector<PlacementView*>& views = _entity->asset()->Value->Views();
    std::vector<int> groupCounts;
    groupCounts.reserve(views.size());
    // A null entry still counts as a model with a base step, which keeps the step's TemplateIndex
    // valid as an index into views.
    for (const PlacementView* view : views) {
        groupCounts.push_back(view != nullptr ? static_cast<int>(view->GuestGradeViews().size())
                                              : 0);
    }
    View::GuestRankViewStep step;
    if (!View::FindGuestRankViewStep(groupCounts, guestsRank, step)) {
        return;
    }
    // The -1 for a missing view differs from every template index, so it leads to a request.
    const int current = _entity->hasView() ? _entity->view()->PrefabIndex : -1;
    if (step.TemplateIndex != current) {
        _entity->ReplaceUpdateView(views[static_cast<std::size_t>(step.TemplateIndex)]);
        return;
    }
    // Every step of this model up to the rank, not only the last one: a model rebuilt at a
    // later rank shows the add-ons of the ranks before it too.
    const int groups = static_cast<int>(_guestsGradeAdditionals.size());
    // Bounded by this model's own group list, which is what gets indexed. A base step has group
    // -1, so the loop does not run and no add-on is switched on.
    const int last = std::min(step.PastEnd ? groups - 1 : step.Group, groups - 1);
    for (int group = 0; group <= last; ++group) {
        for (engine::GameObject* item :
             _guestsGradeAdditionals[static_cast<std::size_t>(group)].Items) {
            if (item != nullptr) {
                item->SetActive(true);
            }
        }
    }
}

void PlacementView::SetGuestsOutline(bool enabled) {
    if (!IsBound() || !_entity->hasGuests()) {
        return;
    }
    // Guests are read from the entity, not from a callback's arguments. A guest whose unit is
    // disabled or has no view yet is passed over.
    for (UnitEntity* guest : _entity->guests()->Units) {
        if (!guest->isEnabled() || !guest->hasView() || guest->view()->Target == nullptr) {
            continue;
        }
        if (enabled) {
            guest->view()->Target->EnableSelectionView();
        } else {
            guest->view()->Target->DisableSelectionView();
        }
    }
}

bool PlacementView::IsBound() const {
    // The pointer can outlast the entity's active life, so a null check alone is not enough.
    return _entity != nullptr && _entity->isEnabled();
}
