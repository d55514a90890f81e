#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"

namespace ui {
class Text;
}

namespace UI {

class UIPlayer;

// One rung of the rank ladder: its rank and whether its reward is not yet open (the current
// rank), waiting to be claimed, or claimed.
class UIPlayerRankRewardItem : public engine::Component {
public:
    enum class State { Disabled = 0, NotTaked = 1, Taked = 2 };

    UIPlayerRankRewardItem();

    // `index`: the rank below the rung's, counted from 0.
    void Setup(UIPlayer* ladder, int index, State state);
    void Take();

    int Index() const { return _index; }
    State CurrentState() const { return _state; }

    void Fields(engine::FieldVisitor& visit) override;

    engine::WeakRef<engine::GameObject> _disabled;
    engine::WeakRef<engine::GameObject> _notTaked;
    engine::WeakRef<engine::GameObject> _taked;
    engine::WeakRef<engine::GameObject> _highlight;
    engine::WeakRef<ui::Text> _text;

private:
    int _index = 0;
    State _state = State::Disabled;
    UIPlayer* _uiPlayer = nullptr;
};

}  // namespace UI
