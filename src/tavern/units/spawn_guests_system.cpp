#include "tavern/units/spawn_guests_system.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "gen/contexts.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "model/assets/unit_scriptable_entity.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"
#include "tavern/units/guest_seats.hpp"

namespace Core::Systems::Unit {

void SpawnGuestsSystem::Construct(Contexts& contexts, engine::Engine& engine) {
    _contexts = &contexts;
    _engine = &engine;
    _group = &contexts.placement().GetGroup(PlacementMatcher::Guests());
    _lastSpawnTime = static_cast<float>(engine.time().time());
    _timer = _startTimer;
}

void SpawnGuestsSystem::Execute() {
    const auto now = static_cast<float>(_engine->time().time());
    if (!(now - _lastSpawnTime > _timer)) {
        return;
    }

    int rank = 1;
    if (PlayerEntity* player = _contexts->player().localEntity();
        player != nullptr && player->hasRank()) {
        rank = player->rank()->Value;
    }
    auto& random = _engine->random();
    const float interval = random.Range(_defaultTimerMin, _defaultTimerMax);
    _timer = interval / std::pow(_rankTimeExpBase, static_cast<float>(rank));
    _lastSpawnTime = now;

    // An asset without guest definitions has nobody to let in; its timer still runs.
    if (_variants.empty()) {
        return;
    }
    const UnitScriptableEntity* guest =
        _variants[static_cast<std::size_t>(random.Range(0, static_cast<int>(_variants.size())))];
    if (guest != nullptr && HasFreeSeatFor(*guest)) {
        Spawn(*guest);
    }
}

bool SpawnGuestsSystem::HasFreeSeatFor(const UnitScriptableEntity& guest) const {
    return std::any_of(_group->begin(), _group->end(), [&guest](const PlacementEntity* placement) {
        return placement->guests()->IsAvailable() && PrefersPlacement(guest, *placement);
    });
}

void SpawnGuestsSystem::Spawn(const UnitScriptableEntity& guest) {
    UnitEntity* unit = _contexts->unit().CreateEntity();
    guest.Setup(*unit);
    unit->AddAsset(&guest);
}

void SpawnGuestsSystem::Fields(engine::FieldVisitor& visit) {
    visit("_startTimer", _startTimer);
    visit("_rankTimeExpBase", _rankTimeExpBase);
    visit("_defaultTimerMin", _defaultTimerMin);
    visit("_defaultTimerMax", _defaultTimerMax);
    visit("_variants", _variants);
    if (!visit.reading() || _variants.empty()) {
        return;
    }
    // An interval that cannot exceed zero lets a guest in every frame while a seat is free, and
    // a base of zero or below makes it endless or flips its sign with the rank. A spawner
    // without guests lets nobody in whatever its timer.
    const std::string asset = "SpawnGuestsSystem \"" + id() + "\": ";
    if (!(_defaultTimerMin >= 0.0F)) {
        visit.Fail(visit.Join("_defaultTimerMin"), asset + "the shortest interval is below 0");
    }
    if (!(_defaultTimerMax > 0.0F)) {
        visit.Fail(visit.Join("_defaultTimerMax"), asset + "the longest interval must be above 0");
    }
    if (!(_rankTimeExpBase > 0.0F)) {
        visit.Fail(visit.Join("_rankTimeExpBase"), asset + "must be above 0");
    }
}

}  // namespace Core::Systems::Unit
