/*
 * Shows a building site's next price or its lock, doing as little as possible per refresh. Two
 * caches stand in the way of work: `_read` holds the inputs and lets `UpdateState` return before
 * touching the site, while `_shown` holds the results and lets `Refresh` return before touching
 * the widgets. Group events clear `entitiesAsRead`, and the remaining inputs are compared by value
 * in `ReadsAsBefore`.
 */
#include "ui/tavern/ui_next_building_item.hpp"

#include <bit>
#include <cstdint>
#include <string>

#include "frame/number_format.hpp"
#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "gen/ui.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/graphic.hpp"
#include "presentation/placement_point_view.hpp"
#include "tavern/formulas/placement_context_extensions.hpp"
#include "tavern/placement_point.hpp"
#include "ui/elements/component_read.hpp"
#include "ui/widgets/ui_price.hpp"

namespace UI {

void UINextBuildingItem::Construct(Contexts& contexts) {
    _contexts = &contexts;
    Watch(contexts.game().GetGroup(GameMatcher::PlacementPoint()));
    Watch(contexts.game().GetGroup(
        GameMatcher::AllOf({GameMatcher::PlacementPoint(), GameMatcher::Lock()})));
    Watch(contexts.player().GetGroup(PlayerMatcher::Local()));
    Watch(contexts.player().GetGroup(
        PlayerMatcher::AllOf({PlayerMatcher::Local(), PlayerMatcher::Rank()})));
}

// Any site's point or lock, or the local player's rank, coming, going or replaced: rare
// enough that every marker reads its site again rather than sorting out whose it was.
template <class TEntity>
void UINextBuildingItem::Watch(ecs::Group<TEntity>& group) {
    // The handlers capture `this`, so the subscriptions must end before the marker does. They only
    // clear a flag; the reading waits for the next `UpdateState`.
    _watched.push_back(
        group.OnEntityAdded.Subscribe([this](ecs::Group<TEntity>&, TEntity*, int,
                                             ecs::IComponent*) { _read.entitiesAsRead = false; }));
    _watched.push_back(group.OnEntityRemoved.Subscribe(
        [this](ecs::Group<TEntity>&, TEntity*, int, ecs::IComponent*) {
            _read.entitiesAsRead = false;
        }));
    _watched.push_back(group.OnEntityUpdated.Subscribe(
        [this](ecs::Group<TEntity>&, TEntity*, int, ecs::IComponent*, ecs::IComponent*) {
            _read.entitiesAsRead = false;
        }));
}

// Runs from both `OnDestroy` and the destructor. The second call finds an empty list and does
// nothing.
void UINextBuildingItem::Unwatch() {
    for (ecs::Subscription& watched : _watched) {
        watched.Unsubscribe();
    }
    _watched.clear();
}

void UINextBuildingItem::OnDestroy() {
    Unwatch();
    UIEntityLinkedElement::OnDestroy();
}

void UINextBuildingItem::Setup(UIEntity* uiEntity, GameEntity* target) {
    UIEntityLinkedElement::Setup(uiEntity, target);
    if (target->hasPlacementPointView() && target->placementPointView()->Value != nullptr) {
        uiEntity->ReplaceSnapTarget(engine::WeakRef<engine::GameObject>(
            &target->placementPointView()->Value->UiSnapPoint().gameObject()));
    }
    // A marker taken for another site writes everything again, even where the new site's
    // entity sits at the old one's address.
    _shown.reset();
    // Both caches have to be dropped: with `_shown` alone reset, `ReadsAsBefore` could still
    // return true and `Refresh` would never run.
    _read.entitiesAsRead = false;
    UpdateState();
}

bool UINextBuildingItem::ReadsAsBefore(const GameEntity* site) const {
    if (!_read.entitiesAsRead || site != _read.site) {
        return false;
    }
    // Without a priced variant there is no price, count or number format to compare, so the flag
    // and the site settle it.
    if (_read.variant == nullptr) {
        return true;
    }
    // `_built` is set whenever `_read.variant` is, since `Refresh` assigns it first. Comparing
    // bits makes the test exact: a NaN equals itself, while 0.0 and -0.0 count as different.
    return std::bit_cast<std::uint64_t>(_read.variant->PriceAmount.Value()) == _read.amountBits &&
           _read.variant->PriceCurrency == _read.currency && _built->size() == _read.built &&
           Core::Types::NumberFormat::Version() == _read.formatVersion;
}

void UINextBuildingItem::UpdateState() {
    GameEntity* site = TargetEntity();
    if (ReadsAsBefore(site)) {
        return;
    }
    // Marked as read only once the refresh went through: one that failed is tried again.
    _read.entitiesAsRead = false;
    // A false result leaves the flag clear, so a marker whose site has no point tries again at
    // every refresh.
    if (Refresh(site)) {
        _read.entitiesAsRead = true;
    }
}

bool UINextBuildingItem::Refresh(GameEntity* site) {
    // The site's components are read in line: the generated accessors are calls, and a marker
    // whose site stands still costs little more than these reads.
    const auto* pointComponent = site != nullptr && site->isEnabled()
                                     ? ComponentIn<Core::Components::Game::PlacementPointComponent>(
                                           *site, GameComponentsLookup::PlacementPoint)
                                     : nullptr;
    if (pointComponent == nullptr) {
        return false;
    }
    const PlacementPoint& point = *pointComponent->Value;
    UIPrice* price = _price.get();
    ui::Text* text = _lockerText.get();
    engine::GameObject* locker = _locker.get();
    Shown now;
    now.site = site;
    now.point = &point;
    // The widget addresses are part of the comparison, so a widget at a new address makes `now`
    // differ from `_shown` and gets written.
    now.price = price;
    now.lockerText = text;
    now.locker = locker;
    _read.site = site;
    // Stays nullptr when there is no price widget or no variant, which tells `ReadsAsBefore` to
    // skip the price inputs.
    _read.variant = nullptr;
    PriceInfo info;
    if (price != nullptr && !point.Variants().empty()) {
        const PlacementScriptableEntity& variant = *point.Variants().front();
        // The set is looked up again only when the site's first variant is a different one. Its
        // size is still read at each check, so going from two built to three is noticed without a
        // new lookup.
        if (_built == nullptr || _builtFrom != &variant) {
            _built = &GetEntitiesWithAsset(_contexts->placement(), &variant);
            _builtFrom = &variant;
        }
        _read.variant = &variant;
        _read.amountBits = std::bit_cast<std::uint64_t>(variant.PriceAmount.Value());
        _read.currency = variant.PriceCurrency;
        _read.built = _built->size();
        info = Core::Components::Placement::ContextExtensions::GetNextBuildPrice(point, variant,
                                                                                 _built->size());
        now.priced = true;
        // This is the computed next price, unlike `_read.amountBits`, which holds the variant's
        // own price field. The first decides whether to write, the second whether to compute.
        now.amountBits = std::bit_cast<std::uint64_t>(info.Amount.Value());
        now.currency = info.Currency;
        now.icon = info.Currency != nullptr ? info.Currency->Icon() : nullptr;
        now.formatVersion = Core::Types::NumberFormat::Version();
        _read.formatVersion = now.formatVersion;
    }
    bool locked = site->HasComponent(GameComponentsLookup::Lock);
    if (!locked && point.HasRequiresRank()) {
        const PlayerEntity* player = _contexts->player().localEntity();
        // A missing player or rank counts as 0. With a required rank of 5, rank 3 is locked and
        // rank 5 is not, as 5 < 5 is false.
        const int rank = player != nullptr && player->hasRank() ? player->rank()->Value : 0;
        locked = rank < point.RequiresRank();
    }
    now.locked = locked;
    now.hasRequiresRank = point.HasRequiresRank();
    now.requiresRank = point.RequiresRank();
    // Still a success: everything was read, so `UpdateState` may skip the next refresh even though
    // no widget was written.
    if (_shown == now) {
        return true;
    }
    _shown = now;
    // `priced` is set only where `price` was found non-null, so the pointer needs no second check.
    if (now.priced) {
        price->Setup(info);
    }
    if (text != nullptr) {
        // Reached only when what the marker shows changed: the text is worked out here.
        const std::string rank = std::to_string(point.RequiresRank());
        if (text->text != rank) {
            text->SetText(rank);
        }
        // A site locked by its `Lock` component alone shows the locker without a rank, as there is
        // none to name.
        text->gameObject().SetActive(locked && point.HasRequiresRank());
    }
    if (locker != nullptr) {
        locker->SetActive(locked);
    }
    // The opposite of the locker: the price is active exactly while the site is not locked.
    if (price != nullptr) {
        price->gameObject().SetActive(!locked);
    }
    return true;
}

void UINextBuildingItem::Fields(engine::FieldVisitor& visit) {
    // The widgets may be set anew: the next refresh reads them again.
    _read.entitiesAsRead = false;
    visit("_locker", _locker);
    visit("_price", _price);
    visit("_lockerText", _lockerText);
}

}  // namespace UI
