#pragma once

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "model/command/command_success_listener.hpp"
#include "platform/di/container.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"

namespace engine {
class Animator;
}
namespace tween {
class TweenManager;
}
namespace ui {
class Button;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace ui

namespace UI {

class UIPrice;

// The fuse panel: a slider chooses how many duplicates of a card to fuse, from one up to all
// but one; confirming sends one DestructItem, and its success plays an effect that flies to a
// target before the panel closes.
class UIFuseItemPanel : public engine::Component {
public:
    using ConstructDeps = di::Deps<Contexts, di::Container, tween::TweenManager>;
    void Construct(Contexts& contexts, di::Container& container, tween::TweenManager& tweens);

    UIFuseItemPanel();

    static constexpr std::int32_t FuseMin = 1;
    std::int32_t FuseMax() const;
    // The slider's position over [1, FuseMax], rounded half to even; never below one, since
    // a fuse of none would be a command that does nothing.
    std::int32_t FuseCount() const;

    void OpenItem(InventoryEntity* item);
    void Open();
    void Close();
    void OnUpdateSliderValue(float value);
    void ClickConfirm();

    void Fields(engine::FieldVisitor& visit) override;

    engine::WeakRef<engine::GameObject> _root;
    engine::WeakRef<engine::Animator> _animator;
    engine::WeakRef<ui::Slider> _slider;
    engine::WeakRef<ui::Text> _fuseNum;
    engine::WeakRef<ui::Text> _fuseNumMin;
    engine::WeakRef<ui::Text> _fuseNumMax;
    engine::WeakRef<ui::Image> _image;
    engine::WeakRef<ui::Image> _imageRarity;
    engine::WeakRef<UIPrice> _fuseAmount;
    engine::WeakRef<engine::Transform> _fuseEffectPos;
    engine::GameObject* _particleTemplate = nullptr;
    engine::WeakRef<engine::Transform> _target;
    engine::WeakRef<ui::RectTransform> _rootRect;
    // Not interactable while the card has no duplicate to fuse.
    engine::WeakRef<ui::Button> _confirmButton;

private:
    void UpdateView();
    void PlayEffect(glm::vec3 from);

    Contexts* _contexts = nullptr;
    di::Container* _diContainer = nullptr;
    tween::TweenManager* _tweens = nullptr;
    InventoryEntity* _item = nullptr;
    // Where the effect of the confirmed fuse starts, noted at the tap.
    glm::vec3 _effectFrom{0, 0, 0};
    CommandSuccessListener _successListener;
};

}  // namespace UI
