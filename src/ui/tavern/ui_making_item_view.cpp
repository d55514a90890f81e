/*
 * Shows one making slot of a placement and turns a click on it into a command. Index picks the
 * slot and is used alike for the worker points, the cooldowns, the results and the units'
 * placement index. Setup links the view to its placement, listens for worker changes and draws the
 * first state. From then on OnWorkers decides whether the slot is visible, UpdateState what it
 * shows and HandleClick what a click orders, the last two by the same Result and Cooldown.
 */
#include "ui/tavern/ui_making_item_view.hpp"

#include <cmath>
#include <cstdio>
#include <string>

#include "frame/number_format.hpp"
#include "gen/command.hpp"
#include "gen/player.hpp"
#include "gen/ui.hpp"
#include "gen/unit.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/sprite.hpp"
#include "presentation/placement_view.hpp"
#include "ui/elements/component_read.hpp"

namespace UI {

namespace {

// Seconds with one decimal digit in the locale's separator, then "s": "3.5s".
std::string SecondsText(float seconds) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(seconds));
    std::string text = buffer;
    // With a comma as separator, 3.46 is printed as "3.5" and becomes "3,5s". Text without a dot
    // is left as printed.
    if (const auto dot = text.find('.'); dot != std::string::npos) {
        text.replace(dot, 1, Core::Types::NumberFormat::Current().DecimalSeparator);
    }
    return text + "s";
}

}  // namespace

UIMakingItemView::UIMakingItemView() {
    AddMessageHandler("HandleClick", [this] { HandleClick(); });
}

void UIMakingItemView::Setup(UIEntity* uiEntity, PlacementEntity* target) {
    UIEntityLinkedElement::Setup(uiEntity, target);
    if (target->hasView() && target->view()->Target != nullptr) {
        const auto& points = target->view()->Target->WorkersPoints();
        // The sign is tested before the cast to an unsigned type. An index without a point, or
        // with a null one, leaves the snap target as it was.
        if (Index >= 0 && static_cast<std::size_t>(Index) < points.size() &&
            points[static_cast<std::size_t>(Index)] != nullptr) {
            uiEntity->ReplaceSnapTarget(engine::WeakRef<engine::GameObject>(
                &points[static_cast<std::size_t>(Index)]->gameObject()));
        }
    }
    target->AddWorkersListener(this);
    // The listener reports later changes, so the workers already there are passed in by hand.
    // Otherwise a slot manned before Setup would stay visible.
    if (target->hasWorkers()) {
        OnWorkers(target, target->workers()->Units, target->workers()->Capacity);
    }
    UpdateState();
}

void UIMakingItemView::OnWorkers(PlacementEntity*, const ecs::OrderedSet<UnitEntity*>& units,
                                 int32_t) {
    bool manned = false;
    for (UnitEntity* unit : units) {
        // Units without a placement index don't count. For Index 1, units at 0 and 2 leave the
        // slot visible, and one at 1 hides it.
        if (unit->hasPlacementIndex() && unit->placementIndex()->Value == Index) {
            manned = true;
        }
    }
    if (engine::GameObject* root = _root.get()) {
        root->SetActive(!manned);
    }
}

// Gives 0 for a missing placement, a missing component and an index out of range alike, so callers
// see no running timer in all these cases.
float UIMakingItemView::Cooldown() const {
    const PlacementEntity* placement = TargetEntity();
    const auto* making = placement == nullptr
                             ? nullptr
                             : ComponentIn<Core::Components::Placement::ItemMakingComponent>(
                                   *placement, PlacementComponentsLookup::ItemMaking);
    if (making == nullptr || Index < 0) {
        return 0;
    }
    const auto& cooldowns = making->Cooldowns;
    return static_cast<std::size_t>(Index) < cooldowns.size()
               ? cooldowns[static_cast<std::size_t>(Index)]
               : 0;
}

// Null means that nothing waits to be taken from this slot, whether the component is missing, the
// index is out of range or the entry itself is null.
const InventoryScriptableEntity* UIMakingItemView::Result() const {
    const PlacementEntity* placement = TargetEntity();
    const auto* made = placement == nullptr
                           ? nullptr
                           : ComponentIn<Core::Components::Placement::ItemMakingResultComponent>(
                                 *placement, PlacementComponentsLookup::ItemMakingResult);
    if (made == nullptr || Index < 0) {
        return nullptr;
    }
    const auto& items = made->Items;
    return static_cast<std::size_t>(Index) < items.size() ? items[static_cast<std::size_t>(Index)]
                                                          : nullptr;
}

void UIMakingItemView::UpdateState() {
    // A placement that is gone or disabled leaves the last picture in place.
    if (TargetEntity() == nullptr || !TargetEntity()->isEnabled()) {
        return;
    }
    const InventoryScriptableEntity* result = Result();
    const float cooldown = Cooldown();
    const ui::Sprite* sprite = _readyIcon;
    bool timer = false;
    // A finished item wins over a cooldown, so its icon shows without a timer even if the slot's
    // cooldown is above 0. With neither, the ready icon set above stays.
    if (result != nullptr) {
        sprite = result->Icon();
    } else if (cooldown > 0) {
        sprite = _timerIcon;
        timer = true;
    }
    if (ui::Image* icon = _icon.get()) {
        icon->SetSprite(sprite);
    }
    if (ui::Text* text = _timerText.get()) {
        text->gameObject().SetActive(timer);
        if (timer) {
            const std::string& shown = TimerText(cooldown);
            // Many updates fall within the same tenth of a second, and an unchanged label isn't
            // set again.
            if (text->text != shown) {
                text->SetText(shown);
            }
        }
    }
}

// Keeps the last text with the open range of seconds it is right for, and formats again only when
// the value leaves that range or the number format changes. The returned reference points into
// _timer, so the next call may change its text.
const std::string& UIMakingItemView::TimerText(float seconds) {
    const double value = seconds;
    const std::uint64_t version = Core::Types::NumberFormat::Version();
    // Only positive values are kept: a negative one would be written with its sign.
    if (_timer.kept && _timer.formatVersion == version && value > 0 && value > _timer.low &&
        value < _timer.high) {
        return _timer.text;
    }
    // The value is written in tenths rounded to the nearest, n: every value whose tenths lie
    // strictly within half a tenth of n is written the same. The bounds keep a margin far
    // wider than the rounding of these sums (values of up to a day's seconds), and a value on
    // or next to a half is not kept at all, so that n is the one the text is written with.
    constexpr double kMargin = 1e-6;
    // For 3.46 this gives 34.6 and n = 35, which is 0.4 away, so "3.5s" is kept for values from
    // just above 3.45 to just below 3.55. For 3.25 it gives 32.5, exactly on a half, so
    // SecondsText writes it and nothing is kept.
    const double tenths = value * 10;
    const double n = std::nearbyint(tenths);
    _timer.formatVersion = version;
    _timer.kept = value > 0 && value < 1e5 && std::abs(tenths - n) < 0.5 - 2 * kMargin;
    // For n = 0 this bound is negative, as with 0.04 s shown as "0.0s". The separate test for
    // value > 0 above keeps zero and negative values out of that range.
    _timer.low = (n - 0.5 + kMargin) / 10;
    _timer.high = (n + 0.5 - kMargin) / 10;
    if (_timer.kept) {
        // n's digits, as the formatting writes them.
        const auto whole = static_cast<long long>(n);
        // For n = 35 the division gives "3" and the remainder the digit 5, joined by the current
        // separator.
        _timer.text = std::to_string(whole / 10) +
                      Core::Types::NumberFormat::Current().DecimalSeparator +
                      static_cast<char>('0' + whole % 10) + "s";
    } else {
        _timer.text = SecondsText(seconds);
    }
    return _timer.text;
}

void UIMakingItemView::HandleClick() {
    PlacementEntity* placement = TargetEntity();
    PlayerEntity* player = _contexts->player().localEntity();
    if (placement == nullptr || !placement->isEnabled() || player == nullptr) {
        return;
    }
    // Same order as in UpdateState: a waiting result is taken before anything new starts. While a
    // cooldown runs without a result, neither branch applies and the click does nothing.
    if (Result() != nullptr) {
        CommandEntity& command = *_contexts->command().CreateEntity();
        command.AddPlayer(player);
        command.AddTakeMakingResult(placement, Index);
    } else if (Cooldown() <= 0) {
        CommandEntity& command = *_contexts->command().CreateEntity();
        command.AddPlayer(player);
        command.AddStartMakingItem(placement, Index);
    }
}

void UIMakingItemView::OnClear() {
    if (PlacementEntity* placement = TargetEntity()) {
        // Done before the base class clears, while TargetEntity() still names the placement that
        // holds this listener. Left registered, the view would go on receiving that placement's
        // worker changes.
        placement->RemoveWorkersListener(this);
    }
    UIEntityLinkedElement::OnClear();
}

void UIMakingItemView::Fields(engine::FieldVisitor& visit) {
    visit("Index", Index);
    visit("_root", _root);
    visit("_icon", _icon);
    visit("_readyIcon", _readyIcon);
    visit("_timerIcon", _timerIcon);
    visit("_timerText", _timerText);
}

}  // namespace UI
