#pragma once

#include <cstdint>
#include <span>

namespace View {

// Where a guest rank puts a placement whose view templates have the given numbers of add-on
// groups. The steps run through the templates in order, each with its base step followed by
// one step per add-on group; rank r is step r - 1. A rank past the last step stands on the
// last group of the last template, marked past the end.
struct GuestRankViewStep {
    int TemplateIndex = 0;
    // -1 for a template's base step.
    int Group = -1;
    bool PastEnd = false;
};

// Nothing for a rank below 1 or for no templates.
bool FindGuestRankViewStep(std::span<const int> groupCounts, std::int32_t guestsRank,
                           GuestRankViewStep& step);

}  // namespace View
