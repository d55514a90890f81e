/*
 * Maps a rung's state onto its child objects and sends a claim back to the ladder by index, so a
 * tap never changes the state held here; only the next Setup does.
 */
#include "ui/rank/ui_player_rank_reward_item.hpp"

#include <string>

#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/graphic.hpp"
#include "ui/rank/ui_player.hpp"

namespace UI {

namespace {

void Show(const engine::WeakRef<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.get()) {
        target->SetActive(shown);
    }
}

}  // namespace

UIPlayerRankRewardItem::UIPlayerRankRewardItem() {
    AddMessageHandler("Take", [this] { Take(); });
}

// One of the three state objects is active at a time, and the highlight goes with NotTaked alone.
// Index 0 is labelled "1".
void UIPlayerRankRewardItem::Setup(UIPlayer* ladder, int index, State state) {
    _uiPlayer = ladder;
    _index = index;
    _state = state;
    Show(_disabled, state == State::Disabled);
    Show(_notTaked, state == State::NotTaked);
    Show(_taked, state == State::Taked);
    Show(_highlight, state == State::NotTaked);
    if (ui::Text* text = _text.get()) {
        text->SetText(std::to_string(index + 1));
    }
}

void UIPlayerRankRewardItem::Take() {
    // Until Setup has named a ladder, a claim does nothing.
    if (_uiPlayer != nullptr) {
        _uiPlayer->TryTakeReward(_index);
    }
}

void UIPlayerRankRewardItem::Fields(engine::FieldVisitor& visit) {
    visit("_disabled", _disabled);
    visit("_notTaked", _notTaked);
    visit("_taked", _taked);
    visit("_highlight", _highlight);
    visit("_text", _text);
}

}  // namespace UI
