/*
 * Connects a panel's four named messages to the opening and closing in panel_animation, with the
 * root and animator set in the scene.
 */
#include "ui/widgets/ui_base_panel.hpp"

#include "platform/engine/animator.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "ui/widgets/panel_animation.hpp"

namespace UI {

void UIBasePanel::Construct() {
    // Throws during injection, so a panel without a root or a usable "Close" state is noticed
    // before anyone tries to close it.
    RequireClosingPanel(gameObject(), _root.get(), _animator.get());
}

UIBasePanel::UIBasePanel() {
    // In the constructor, so a hidden panel that never woke up hears them too.
    AddMessageHandler("OnOpen", [this] { OnOpen(); });
    AddMessageHandler("OnClose", [this] { OnClose(); });
    AddMessageHandler("Open", [this] { Open(); });
    AddMessageHandler("Close", [this] { Close(); });
}

void UIBasePanel::Open() {
    OpenPanel(_root.get(), _animator.get());
}

void UIBasePanel::Close() {
    ClosePanel(_animator.get());
}

void UIBasePanel::Fields(engine::FieldVisitor& visit) {
    visit("_root", _root);
    visit("_animator", _animator);
}

}  // namespace UI
