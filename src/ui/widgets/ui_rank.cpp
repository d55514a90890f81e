/*
 * Sets the visibility of each star present on every call, so a lower rank also hides stars shown
 * before.
 */
#include "ui/widgets/ui_rank.hpp"

#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/graphic.hpp"

namespace UI {

void UIRank::Setup(int rank) {
    for (std::size_t i = 0; i < _stars.size(); ++i) {
        if (ui::Image* star = _stars[i].get()) {
            // Rank 2 shows stars 0 and 1; the signed cast makes a negative rank hide all.
            star->gameObject().SetActive(static_cast<int>(i) < rank);
        }
    }
}

void UIRank::Fields(engine::FieldVisitor& visit) {
    visit("_stars", _stars);
}

}  // namespace UI
