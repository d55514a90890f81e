#pragma once

#include "gen/contexts.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"
#include "platform/ui/event_handlers.hpp"

class ScriptableAudio;

namespace ui {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace ui

namespace UI {

class UIPrice;

// A button locked until a player rank: locked it shows the rank it needs and a disabled
// sprite and does not act, but still answers a tap with its locked click sound.
class UIGameplayButton : public engine::Component, public ui::IPointerClickHandler {
public:
    using ConstructDeps = di::Deps<Contexts>;
    void Construct(Contexts& contexts) { _contexts = &contexts; }

    void Setup(bool isLocked, int unlockRank);
    void SetLockState(int requireRank);
    void SetUnlockState();
    UIPrice* PriceView() const { return _uiPrice.get(); }
    bool IsLocked() const { return _isLocked; }

    void OnPointerClick(ui::PointerEventData& data) override;

    void Fields(engine::FieldVisitor& visit) override;

    engine::WeakRef<engine::GameObject> _view;
    engine::WeakRef<engine::GameObject> _rankRoot;
    engine::WeakRef<ui::Text> _rankText;
    engine::WeakRef<ui::Button> _button;
    engine::WeakRef<ui::Image> _mainImage;
    const ui::Sprite* _disabledSprite = nullptr;
    engine::WeakRef<UIPrice> _uiPrice;
    const ScriptableAudio* _clickAudio = nullptr;
    const ScriptableAudio* _lockedClickAudio = nullptr;

protected:
    void Awake() override;

private:
    void SetState(bool locked, const ui::Sprite* sprite);

    Contexts* _contexts = nullptr;
    const ui::Sprite* _defaultSprite = nullptr;
    bool _isLocked = false;
};

}  // namespace UI
