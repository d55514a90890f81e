/*
 * Lets the player pick how many spare copies of a card to fuse and sends that as one command.
 * OpenItem stores the card, refreshes the view and opens the panel; slider moves then arrive in
 * OnUpdateSliderValue, which redraws the count, the confirm button and the total pay. ClickConfirm
 * creates the command but leaves the panel open: the success listener plays the effect and closes
 * it. Label and command both take their number from FuseCount, so they agree.
 */
#include "ui/meta/fusion/ui_fuse_item_panel.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "gen/command.hpp"
#include "gen/player.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/particle_system.hpp"
#include "platform/engine/scene.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/selectable.hpp"
#include "presentation/effects/particles_targeting.hpp"
#include "tavern/price_info.hpp"
#include "tavern/rarity_type.hpp"
#include "ui/elements/element_instantiation.hpp"
#include "ui/widgets/panel_animation.hpp"
#include "ui/widgets/ui_price.hpp"

namespace UI {

UIFuseItemPanel::UIFuseItemPanel()
    : _successListener([this](CommandEntity*) {
          PlayEffect(_effectFrom);
          Close();
      }) {
    AddMessageHandler("OnUpdateSliderValue", [this](const std::any& argument) {
        // The pointer form of any_cast gives null for an argument of another type instead of
        // throwing, and 0 is passed on then.
        const float* value = std::any_cast<float>(&argument);
        OnUpdateSliderValue(value != nullptr ? *value : 0.0f);
    });
    AddMessageHandler("ClickConfirm", [this] { ClickConfirm(); });
    AddMessageHandler("Close", [this] { Close(); });
}

void UIFuseItemPanel::Construct(Contexts& contexts, di::Container& container,
                                tween::TweenManager& tweens) {
    // Only addresses are kept, so all three objects must outlive the panel.
    _contexts = &contexts;
    _diContainer = &container;
    _tweens = &tweens;
}

// One copy is held back: a count of 5 gives 4, and a count of 1 gives 0, which is below FuseMin
// and turns confirming off. With no live card or no count the result is 1, which shrinks the
// slider's range to the single value 1.
std::int32_t UIFuseItemPanel::FuseMax() const {
    return _item != nullptr && _item->isEnabled() && _item->hasCount() ? _item->count()->Value - 1
                                                                       : 1;
}

std::int32_t UIFuseItemPanel::FuseCount() const {
    const ui::Slider* slider = _slider.get();
    const float t = std::clamp(slider != nullptr ? slider->value() : 0.0f, 0.0f, 1.0f);
    // With a FuseMax of 4, t = 0 gives 1 and t = 1 gives 4; t = 0.5 gives 2.5, which rounds to 2,
    // and t = 0.9 gives 3.7, which rounds to 4.
    const float x = static_cast<float>(FuseMax() - 1) * t + 1.0f;
    // The default rounding mode takes a value exactly halfway to the even neighbour.
    const auto rounded = static_cast<std::int32_t>(std::nearbyint(static_cast<double>(x)));
    // Matters when FuseMax is 0: a slider at its right end gives -1 * 1 + 1 = 0, raised here to 1.
    return std::max(FuseMin, rounded);
}

void UIFuseItemPanel::OpenItem(InventoryEntity* item) {
    // Stored first, because UpdateView and FuseMax read the card from _item.
    _item = item;
    UpdateView();
    Open();
}

void UIFuseItemPanel::UpdateView() {
    if (ui::Text* min = _fuseNumMin.get()) {
        min->SetText("1");
    }
    if (ui::Text* max = _fuseNumMax.get()) {
        max->SetText(std::to_string(FuseMax()));
    }
    if (_item != nullptr && _item->isEnabled()) {
        if (ui::Image* image = _image.get(); image != nullptr && _item->hasAsset()) {
            image->SetSprite(_item->asset()->Value->IconSmall());
        }
        if (ui::Image* rarity = _imageRarity.get();
            rarity != nullptr && _item->hasRarity() && _item->rarity()->Value != nullptr) {
            rarity->color = _item->rarity()->Value->Color();
        }
    }
    // The slider is not moved for a new card, so its present position is turned into a count over
    // the new range.
    const ui::Slider* slider = _slider.get();
    OnUpdateSliderValue(slider != nullptr ? slider->value() : 0.0f);
}

// The passed value plays no part: FuseCount reads the slider itself and clamps it, so a call with
// any argument gives the same result.
void UIFuseItemPanel::OnUpdateSliderValue(float /*value*/) {
    const std::int32_t count = FuseCount();
    if (ui::Text* text = _fuseNum.get()) {
        text->SetText(std::to_string(count));
    }
    if (ui::Button* confirm = _confirmButton.get()) {
        confirm->interactable = FuseMax() >= FuseMin;
    }
    UIPrice* amount = _fuseAmount.get();
    if (amount == nullptr || _item == nullptr || !_item->isEnabled() || !_item->HasFuseValue()) {
        return;
    }
    const PriceInfo value = _item->FuseValue();
    // FuseValue is the pay for one copy, so a pay of 25 with 3 copies chosen shows 75.
    amount->Setup(
        PriceInfo{Core::Types::CurrencyNumber(value.Amount.Value() * count), value.Currency});
}

void UIFuseItemPanel::Open() {
    OpenPanel(_root.get(), _animator.get());
}

void UIFuseItemPanel::Close() {
    ClosePanel(_animator.get());
}

void UIFuseItemPanel::ClickConfirm() {
    // Checked again at the tap, because the button's state dates from the last slider update and
    // the card may have lost copies or been disabled since.
    if (_item == nullptr || !_item->isEnabled() || _contexts == nullptr || FuseMax() < FuseMin) {
        return;
    }
    CommandEntity& command = *_contexts->command().CreateEntity();
    command.AddPlayer(_contexts->player().localEntity());
    command.AddDestructItem(_item, FuseCount());
    // The start point is kept for the listener, which runs later. Without a _fuseEffectPos the
    // previous start point stays in use.
    if (engine::Transform* from = _fuseEffectPos.get()) {
        _effectFrom = from->position();
    }
    command.AddSuccessListener(&_successListener);
}

void UIFuseItemPanel::PlayEffect(glm::vec3 from) {
    ui::RectTransform* parent = _rootRect.get();
    if (_particleTemplate == nullptr || parent == nullptr || _diContainer == nullptr) {
        // A missing piece only skips the effect; the success listener still goes on to close the
        // panel.
        return;
    }
    engine::GameObject& copy =
        InstantiateElement(*_diContainer, *_particleTemplate, parent->transform());
    copy.transform().SetPosition(from);
    // The quaternion takes w first, so this is the identity: the copy gets no rotation of its own.
    copy.transform().SetRotation(glm::quat(1, 0, 0, 0));
    const auto* particles = copy.GetComponent<engine::ParticleSystem>();
    // A template without a particle system gets a lifetime of 0, so its copy is due for removal
    // without any wait.
    const float lifetime = particles != nullptr ? particles->duration : 0.0f;
    if (_tweens != nullptr) {
        // The callback holds a weak reference and not the panel, so it does nothing if the copy
        // was destroyed earlier, and it does not depend on the panel still existing.
        engine::WeakRef<engine::GameObject> made(&copy);
        _tweens->CreateSequence()->AppendInterval(lifetime).AppendCallback([made] {
            if (engine::GameObject* effect = made.get()) {
                engine::Destroy(*effect);
            }
        });
    }
    if (auto* targeting = copy.GetComponent<View::Behaviors::ParticlesTargeting>()) {
        if (engine::Transform* target = _target.get()) {
            // The target's position is read once, at launch.
            targeting->Target = target->position();
        }
    }
}

// The pointers from Construct, the card and the effect's start point are left out: they are set
// while the panel runs.
void UIFuseItemPanel::Fields(engine::FieldVisitor& visit) {
    visit("_root", _root);
    visit("_animator", _animator);
    visit("_slider", _slider);
    visit("_fuseNum", _fuseNum);
    visit("_fuseNumMin", _fuseNumMin);
    visit("_fuseNumMax", _fuseNumMax);
    visit("_image", _image);
    visit("_imageRarity", _imageRarity);
    visit("_fuseAmount", _fuseAmount);
    visit("_fuseEffectPos", _fuseEffectPos);
    visit("_particleTemplate", _particleTemplate);
    visit("_target", _target);
    visit("_rootRect", _rootRect);
    visit("_confirmButton", _confirmButton);
}

}  // namespace UI
