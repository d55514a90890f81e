#pragma once

#include <memory>
#include <string>

#include "gen/contexts.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/event.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"
#include "platform/ui/scene_event.hpp"

class CommandSuccessListener;
class GameEntity;
class PlacementPoint;

namespace engine {
class Animator;
}

namespace l10n {
class LocalisationTable;
}

namespace ui {
class Button;
class Text;
}  // namespace ui

namespace UI {

class UIPrice;

// The build panel of the selected free building site: what its first variant is, what it
// costs, and the build button or the rank it waits for. Every selection of a site refreshes
// it, so selecting one site after another shows, and builds at, the last one.
class UIChooseBuilding : public engine::Component {
public:
    UIChooseBuilding();
    ~UIChooseBuilding() override;

    using ConstructDeps = di::Deps<Contexts, l10n::LocalisationTable>;
    void Construct(Contexts& contexts, const l10n::LocalisationTable& texts);

    void ClickBuild() { BuildItem(0); }
    void ClickClose();
    void BuildItem(int index);

    const PlacementPoint* PointConfing() const { return _pointConfig; }
    bool IsOpen() const { return _isOpen; }

    void Fields(engine::FieldVisitor& visit) override;

    std::string _paramName = "IsOpen";
    engine::WeakRef<engine::GameObject> _root;
    engine::WeakRef<engine::Animator> _animator;
    engine::WeakRef<ui::Text> _name;
    engine::WeakRef<UIPrice> _price;
    engine::WeakRef<ui::Text> _rank;
    engine::WeakRef<engine::GameObject> _lock;
    engine::WeakRef<ui::Button> _buildButton;
    ui::SceneEvent _onOpen;
    ui::SceneEvent _onClose;

protected:
    void OnDestroy() override;

private:
    void OnSelection();
    void Open();
    void Close();
    void SetOpen(bool open);
    // The site the panel shows, while its entity lives.
    GameEntity* PointEntity() const;

    Contexts* _contexts = nullptr;
    const l10n::LocalisationTable* _texts = nullptr;
    const PlacementPoint* _pointConfig = nullptr;
    GameEntity* _pointEntity = nullptr;
    bool _isOpen = false;
    // Outlives the commands it listens to: they go at the end of their frame.
    std::unique_ptr<CommandSuccessListener> _successListener;
    ecs::Subscription _selectionAdded;
    ecs::Subscription _selectionUpdated;
    ecs::Subscription _selectionRemoved;
    ecs::Subscription _placementAdded;
    ecs::Subscription _pointRemoved;
    ecs::Subscription _rankChanged;
    ecs::Subscription _lockAdded;
    ecs::Subscription _lockRemoved;
};

}  // namespace UI
