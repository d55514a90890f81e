/*
 * Shows a button as either locked behind a rank or open for use. Setup chooses the state, and both
 * states go through SetState, which switches the rank and view objects, the button and the sprite
 * together. It also records the state in `_isLocked`, from which a later click picks its sound.
 */
#include "ui/widgets/ui_gameplay_button.hpp"

#include <string>

#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/sprite.hpp"
#include "presentation/audio/scriptable_audio.hpp"
#include "presentation/audio/ui_audio_source.hpp"
#include "ui/widgets/ui_price.hpp"

namespace UI {

void UIGameplayButton::Awake() {
    if (ui::Image* image = _mainImage.get()) {
        // Keeps the scene's own sprite for SetUnlockState to put back. This has to happen before
        // the first Setup, which replaces the image's sprite.
        _defaultSprite = image->sprite;
    }
}

void UIGameplayButton::Setup(bool isLocked, int unlockRank) {
    if (isLocked) {
        SetLockState(unlockRank);
    } else {
        SetUnlockState();
    }
}

void UIGameplayButton::SetState(bool locked, const ui::Sprite* sprite) {
    if (engine::GameObject* rankRoot = _rankRoot.get()) {
        rankRoot->SetActive(locked);
    }
    if (engine::GameObject* view = _view.get()) {
        view->SetActive(!locked);
    }
    if (ui::Button* button = _button.get()) {
        button->interactable = !locked;
    }
    if (ui::Image* image = _mainImage.get()) {
        image->SetSprite(sprite);
    }
    _isLocked = locked;
}

void UIGameplayButton::SetLockState(int requireRank) {
    SetState(true, _disabledSprite);
    if (ui::Text* text = _rankText.get()) {
        text->SetText(std::to_string(requireRank));
    }
}

void UIGameplayButton::SetUnlockState() {
    SetState(false, _defaultSprite);
}

void UIGameplayButton::OnPointerClick(ui::PointerEventData& /*data*/) {
    if (_contexts != nullptr) {
        // A locked button still answers a click with its own sound, as this handler looks at
        // `_isLocked` and not at `interactable`.
        Audio::PlayOnUIAudioSource(*_contexts, _isLocked ? _lockedClickAudio : _clickAudio);
    }
}

void UIGameplayButton::Fields(engine::FieldVisitor& visit) {
    visit("_view", _view);
    visit("_rankRoot", _rankRoot);
    visit("_rankText", _rankText);
    visit("_button", _button);
    visit("_mainImage", _mainImage);
    visit("_disabledSprite", _disabledSprite);
    visit("_uiPrice", _uiPrice);
    visit("_clickAudio", _clickAudio);
    visit("_lockedClickAudio", _lockedClickAudio);
}

}  // namespace UI
