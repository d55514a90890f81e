#pragma once

#include <cstdint>

#include "frame/currency_number.hpp"

#include "gen/contexts.hpp"

namespace Objectives::Systems {

// The formulas that scale a new objective's currency requirement and reward.
class CurrencyScaling {
public:
    CurrencyScaling() = delete;

    // The requirement at complexity level `level` from the template's `amount`: it grows by a
    // linearly rising step (`a` + k x `b`) per level until growing by the factor `q` would
    // outgrow that step, and by `q` per level from there. Level 1 or below, or an amount that
    // is not a number, keeps `amount`.
    static double Requirement(double amount, std::int32_t a, std::int32_t b, double q,
                              std::int32_t level);

    // The reward `amount` at `level`: the greater of `amount` x `base`^(level - 1) and
    // `amount` x `level`.
    static Core::Types::CurrencyNumber RewardFromLevel(Core::Types::CurrencyNumber amount,
                                                       double base, std::int32_t level);

    // What the tavern earns per round of guests: the base revenue of every profitable
    // placement times its seats.
    static double Income(Contexts& contexts);
};

}  // namespace Objectives::Systems
