#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "platform/di/deps.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"
#include "platform/ui/scene_event.hpp"
#include "ui/widgets/i_ui_lockable.hpp"

namespace tween {
class Sequence;
class TweenManager;
}  // namespace tween

namespace ui {
class Graphic;
class RectTransform;
}  // namespace ui

namespace UI {

// One tab of the navigation bar: it opens and closes its panel, grows and lifts its icon
// while chosen, and can be locked (greyed label, cannot be opened).
class UINavMenuItem : public engine::Component, public IUILockable {
public:
    struct SetupParams {
        int LastIndex = -1;
        int Index = 0;
        bool IsSelected = false;
        int Count = 0;
    };

    ~UINavMenuItem() override;

    using ConstructDeps = di::Deps<tween::TweenManager>;
    void Construct(tween::TweenManager& tweens);

    void Setup(const SetupParams& params);
    void Lock() override;
    void Unlock() override;
    bool IsLocked() const { return _isLocked; }

    void Fields(engine::FieldVisitor& visit) override;

    engine::WeakRef<ui::RectTransform> _root;
    engine::WeakRef<ui::RectTransform> _iconRect;
    engine::WeakRef<engine::GameObject> _targetPanel;
    float _choosedItemScale = 1.2F;
    float _choosedItemOffset = 20;
    float _duration = 0.2F;
    engine::WeakRef<ui::Graphic> _textView;
    engine::WeakRef<ui::Graphic> _light;
    glm::vec4 _lockedColor{0.5F, 0.5F, 0.5F, 1};
    ui::SceneEvent _onLock;
    ui::SceneEvent _onUnlock;

private:
    void SetLabelColor(const glm::vec4& color);

    tween::TweenManager* _tweens = nullptr;
    std::shared_ptr<tween::Sequence> _sequence;
    float _localImagesDefaultYOffset = 0;
    bool _isLocked = false;
};

}  // namespace UI
