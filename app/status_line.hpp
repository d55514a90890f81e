#pragma once

#include <string>

class Contexts;

namespace tavern::app {

// One progress line of a run: game time, the local player's rank, the player's currencies,
// the placements with their levels, the guests in the tavern and the guests served so far.
std::string StatusLine(Contexts& contexts, double gameSeconds, long guestsServed);

// An amount for a person to read: whole amounts as they are, others to two decimals, every
// digit of any finite amount; NaN, +infinity and -infinity as "NaN", "Infinity", "-Infinity".
std::string FormatAmount(double value);

// The local player's balance of each currency, as "id amount" pairs; empty without a player.
std::string Balances(Contexts& contexts);

}  // namespace tavern::app
