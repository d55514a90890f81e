/*
 * Shows a tab as chosen or not. Setup switches the panel, then either snaps the root, icon, label
 * and light back to their resting values or animates them to the chosen ones in a single sequence.
 * Locking is separate: it changes a flag, fires the scene events and recolours the label. Setup
 * does not look at the lock, so refusing a locked tab is left to the caller.
 */
#include "ui/menu/ui_nav_menu_item.hpp"

#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/tween/sequence.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"

namespace UI {

UINavMenuItem::~UINavMenuItem() = default;

void UINavMenuItem::Construct(tween::TweenManager& tweens) {
    _tweens = &tweens;
    if (ui::RectTransform* icon = _iconRect.get()) {
        // Taken once, before Setup moves the icon. With a height of 10 and an offset of 20 the
        // icon rises to 30 and returns to 10; read while lifted, 30 would become the resting
        // height and the icon would climb further.
        _localImagesDefaultYOffset = icon->anchoredPosition.y;
    }
}

void UINavMenuItem::Setup(const SetupParams& params) {
    // The tab's running sequence stops for good: it is never played again, and a sequence only
    // paused would stay with the tweens for the tab's whole life, one more at each selection.
    if (_sequence != nullptr) {
        _sequence->Kill();
        _sequence.reset();
    }
    engine::GameObject* panel = _targetPanel.get();
    if (panel != nullptr) {
        // Messages go out before SetActive, so a panel being left gets "OnClose" before it is
        // switched off. Only the tab just left gets it; the other unchosen panels are switched off
        // without a message. A tab chosen twice in a row gets "OnOpen" again with no "OnClose"
        // between.
        if (params.IsSelected) {
            panel->SendMessage("OnOpen");
        } else if (params.LastIndex == params.Index) {
            panel->SendMessage("OnClose");
        }
        panel->SetActive(params.IsSelected);
    }
    ui::RectTransform* root = _root.get();
    ui::RectTransform* icon = _iconRect.get();
    ui::Graphic* text = _textView.get();
    ui::Graphic* light = _light.get();
    // The unchosen state is set at once, without a tween. The old sequence has to be killed before
    // this, or it would go on writing over these values.
    if (!params.IsSelected) {
        if (root != nullptr) {
            root->transform().SetLocalScale(glm::vec3(1));
        }
        if (icon != nullptr) {
            icon->anchoredPosition.y = _localImagesDefaultYOffset;
        }
        if (text != nullptr) {
            text->SetAlpha(1);
        }
        if (light != nullptr) {
            light->SetAlpha(0);
        }
        return;
    }
    if (root != nullptr) {
        // Moves the tab to the last place among Count siblings, index 4 of 5. Sibling order
        // therefore changes with use, and a tab's number has to come from params.Index, not from
        // its place.
        root->transform().SetSiblingIndex(params.Count - 1);
    }
    if (_tweens == nullptr) {
        return;
    }
    _sequence = _tweens->CreateSequence();
    _sequence->SetTarget(*this);
    if (root != nullptr) {
        // The scale is uniform: x alone is read and the result is written to all three axes. The
        // joined tweens run side by side for the same _duration.
        _sequence->Join(
            *_tweens->To<float>([root] { return root->transform().localScale().x; },
                                [root](float s) { root->transform().SetLocalScale(glm::vec3(s)); },
                                _choosedItemScale, _duration));
    }
    if (icon != nullptr) {
        _sequence->Join(*_tweens->To<float>([icon] { return icon->anchoredPosition.y; },
                                            [icon](float y) { icon->anchoredPosition.y = y; },
                                            _localImagesDefaultYOffset + _choosedItemOffset,
                                            _duration));
    }
    if (text != nullptr) {
        // The label fades out while the light fades in, the reverse of the alphas 1 and 0 set for
        // an unchosen tab.
        _sequence->Join(*_tweens->To<float>([text] { return text->alpha(); },
                                            [text](float a) { text->SetAlpha(a); }, 0.0F,
                                            _duration));
    }
    if (light != nullptr) {
        _sequence->Join(*_tweens->To<float>([light] { return light->alpha(); },
                                            [light](float a) { light->SetAlpha(a); }, 1.0F,
                                            _duration));
    }
    // Dropping the finished sequence leaves the next Setup with nothing to kill.
    _sequence->OnComplete([this] { _sequence.reset(); });
}

void UINavMenuItem::Lock() {
    if (_isLocked) {
        return;
    }
    // The flag changes before the event fires, so a listener that asks IsLocked gets the new
    // state.
    _isLocked = true;
    _onLock.Invoke();
    SetLabelColor(_lockedColor);
}

void UINavMenuItem::Unlock() {
    // A tab that is not locked returns here, so the menu's unlocking of all tabs at construction
    // fires no _onUnlock and leaves label colours alone for tabs that were never locked.
    if (!_isLocked) {
        return;
    }
    _isLocked = false;
    _onUnlock.Invoke();
    SetLabelColor({1, 1, 1, 1});
}

void UINavMenuItem::SetLabelColor(const glm::vec4& color) {
    if (ui::Graphic* text = _textView.get()) {
        // The label's fade is its own: the colour keeps the alpha it has.
        text->color = {color.r, color.g, color.b, text->color.a};
    }
}

void UINavMenuItem::Fields(engine::FieldVisitor& visit) {
    visit("_root", _root);
    visit("_iconRect", _iconRect);
    visit("_targetPanel", _targetPanel);
    visit("_choosedItemScale", _choosedItemScale);
    visit("_choosedItemOffset", _choosedItemOffset);
    visit("_duration", _duration);
    visit("_textView", _textView);
    visit("_light", _light);
    visit("_lockedColor", _lockedColor);
    visit("_onLock", _onLock);
    visit("_onUnlock", _onUnlock);
}

}  // namespace UI
