/*
 * Builds the progress text of a run from the current entities, changing nothing in the game.
 * StatusLine joins the clock, rank, balances, placements and guests into one line, using Balances
 * and FormatAmount, which other code can also call alone. An example is "[1:05] rank 2 | gold 1200
 * | placements 2 (bar L1, table) | guests 3, served 7".
 */
#include "status_line.hpp"

#include <cmath>
#include <cstdio>
#include <map>

#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/inventory.hpp"
#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "model/assets/placement_scriptable_entity.hpp"

namespace tavern::app {

namespace {

// "item.gold" -> "gold", "placement.bar" -> "bar".
std::string ShortId(const std::string& id) {
    // Only the part up to the first dot is dropped: "unit.guest.peasant" becomes "guest.peasant".
    const std::size_t dot = id.find('.');
    return dot == std::string::npos ? id : id.substr(dot + 1);
}

// Rounds to whole seconds before splitting, so 59.6 gives "1:00" and never "0:60". Minutes are not
// split into hours: 3725 gives "62:05".
std::string Clock(double gameSeconds) {
    const long total = static_cast<long>(gameSeconds + 0.5);
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld", total / 60, total % 60);
    return text;
}

}  // namespace

std::string FormatAmount(double value) {
    // Read by people and by scripts alike: no digit grouping, no suffixes. The texts of the
    // amounts that are no number are the currency's own.
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // 1200 prints as "1200" and 2.5 as "2.50".
    const bool whole = std::fabs(value) < 1e15 && value == std::floor(value);
    const char* format = whole ? "%.0f" : "%.2f";
    // The largest double has 309 digits before the point: sized for each amount, not cut.
    const int length = std::snprintf(nullptr, 0, format, value);
    std::string text(static_cast<std::size_t>(length), '\0');
    // The size passed counts the terminating zero, which lands on the string's own terminator;
    // without the extra 1 the last digit would be lost.
    std::snprintf(text.data(), text.size() + 1, format, value);
    return text;
}

std::string Balances(Contexts& contexts) {
    PlayerEntity* player = contexts.player().localEntity();
    if (player == nullptr) {
        return {};
    }
    // Several items of one currency are summed under its full id. The map also sorts by id, so the
    // order of the text does not depend on the order of the entities.
    std::map<std::string, double> totals;
    for (InventoryEntity* item : contexts.inventory().GetEntities()) {
        // The has-checks come first because the later conditions read those components.
        if (!item->hasCurrency() || !item->hasAsset() || !item->hasPlayer() ||
            item->player()->Entity != player || item->asset()->Value == nullptr) {
            continue;
        }
        totals[item->asset()->Value->Id()] += item->currency()->Value.Value();
    }
    std::string text;
    for (const auto& [id, amount] : totals) {
        if (!text.empty()) {
            text += ", ";
        }
        text += ShortId(id) + " " + FormatAmount(amount);
    }
    return text;
}

std::string StatusLine(Contexts& contexts, double gameSeconds, long guestsServed) {
    std::string line = "[" + Clock(gameSeconds) + "]";
    PlayerEntity* player = contexts.player().localEntity();
    // Before the local player exists the line ends here, which keeps this case apart from a player
    // who has no currencies.
    if (player == nullptr) {
        return line + " no local player yet";
    }
    line += " rank " + std::to_string(player->hasRank() ? player->rank()->Value : 0);
    const std::string balances = Balances(contexts);
    line += " | " + (balances.empty() ? std::string("no currencies") : balances);

    std::string placements;
    int count = 0;
    for (PlacementEntity* placement : contexts.placement().GetEntities()) {
        // Placements without an asset have no id to show and are left out of the count as well, so
        // the number matches the list.
        if (!placement->hasAsset() || placement->asset()->Value == nullptr) {
            continue;
        }
        ++count;
        placements += (placements.empty() ? "" : ", ") + ShortId(placement->asset()->Value->Id());
        if (placement->hasLevel()) {
            placements += " L" + std::to_string(placement->level()->Value);
        }
    }
    line += " | placements " + std::to_string(count);
    if (!placements.empty()) {
        line += " (" + placements + ")";
    }
    int guests = 0;
    for (UnitEntity* unit : contexts.unit().GetEntities()) {
        guests += unit->isGuest() ? 1 : 0;
    }
    line += " | guests " + std::to_string(guests) + ", served " + std::to_string(guestsServed);
    return line;
}

}  // namespace tavern::app
