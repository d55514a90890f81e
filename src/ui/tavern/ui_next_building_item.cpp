#include "ui/tavern/ui_next_building_item.hpp"

#include <bit>
#include <cstdint>
#include <string>

#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "gen/ui.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/graphic.hpp"
#include "presentation/placement_point_view.hpp"
#include "tavern/formulas/placement_context_extensions.hpp"
#include "tavern/placement_point.hpp"
#include "ui/widgets/ui_price.hpp"

namespace UI {

void UINextBuildingItem::Setup(UIEntity* uiEntity, GameEntity* target) {
    UIEntityLinkedElement::Setup(uiEntity, target);
    if (target->hasPlacementPointView() && target->placementPointView()->Value != nullptr) {
        uiEntity->ReplaceSnapTarget(engine::WeakRef<engine::GameObject>(
            &target->placementPointView()->Value->UiSnapPoint().gameObject()));
    }
    // A marker taken for another site writes everything again, even where the new site's
    // entity sits at the old one's address.
    _shown.reset();
    UpdateState();
}

void UINextBuildingItem::UpdateState() {
    // The site's components are read in line: the generated accessors are calls, and a marker
    // whose site stands still costs little more than these reads.
    GameEntity* site = TargetEntity();
    if (site == nullptr || !site->isEnabled() ||
        !site->HasComponent(GameComponentsLookup::PlacementPoint)) {
        return;
    }
    const PlacementPoint& point = *static_cast<Core::Components::Game::PlacementPointComponent*>(
                                       site->GetComponent(GameComponentsLookup::PlacementPoint))
                                       ->Value;
    UIPrice* price = _price.get();
    ui::Text* text = _lockerText.get();
    engine::GameObject* locker = _locker.get();
    Shown now;
    now.site = site;
    now.point = &point;
    now.price = price;
    now.lockerText = text;
    now.locker = locker;
    PriceInfo info;
    if (price != nullptr && !point.Variants().empty()) {
        const PlacementScriptableEntity& variant = *point.Variants().front();
        if (_built == nullptr || _builtFrom != &variant) {
            _built = &GetEntitiesWithAsset(_contexts->placement(), &variant);
            _builtFrom = &variant;
        }
        info = Core::Components::Placement::ContextExtensions::GetNextBuildPrice(point, variant,
                                                                                 _built->size());
        now.priced = true;
        now.amountBits = std::bit_cast<std::uint64_t>(info.Amount.Value());
        now.currency = info.Currency;
        now.icon = info.Currency != nullptr ? info.Currency->Icon() : nullptr;
        now.formatVersion = Core::Types::NumberFormat::Version();
    }
    bool locked = site->HasComponent(GameComponentsLookup::Lock);
    if (!locked && point.HasRequiresRank()) {
        const PlayerEntity* player = _contexts->player().localEntity();
        const int rank = player != nullptr && player->hasRank() ? player->rank()->Value : 0;
        locked = rank < point.RequiresRank();
    }
    now.locked = locked;
    now.hasRequiresRank = point.HasRequiresRank();
    now.requiresRank = point.RequiresRank();
    if (_shown == now) {
        return;
    }
    _shown = now;
    if (now.priced) {
        price->Setup(info);
    }
    if (text != nullptr) {
        // Reached only when what the marker shows changed: the text is worked out here.
        const std::string rank = std::to_string(point.RequiresRank());
        if (text->text != rank) {
            text->SetText(rank);
        }
        text->gameObject().SetActive(locked && point.HasRequiresRank());
    }
    if (locker != nullptr) {
        locker->SetActive(locked);
    }
    if (price != nullptr) {
        price->gameObject().SetActive(!locked);
    }
}

void UINextBuildingItem::Fields(engine::FieldVisitor& visit) {
    visit("_locker", _locker);
    visit("_price", _price);
    visit("_lockerText", _lockerText);
}

}  // namespace UI
