#pragma once

#include <map>
#include <memory>
#include <vector>

#include "gen/game/i_game_selected_listener.hpp"
#include "gen/game/i_game_selected_removed_listener.hpp"
#include "gen/placement/i_placement_selected_listener.hpp"
#include "gen/placement/i_placement_selected_removed_listener.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/component.hpp"
#include "platform/ui/event_handlers.hpp"
#include "tavern/systems/i_entity_game_object_listener.hpp"

class Contexts;

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace tween {
class Sequence;
class TweenManager;
}  // namespace tween

namespace UI {

// Makes a world object (a placement, a building site, a placement's view) selectable by a tap
// and makes it glow while its entity is selected: its renderers whose first material has
// "_Highlight" draw with clones of their materials, whose "_Highlight" pulses, and get an
// outline.
class SelectionHandler : public engine::Component,
                         public ui::IPointerClickHandler,
                         public IGameSelectedListener,
                         public IPlacementSelectedListener,
                         public IGameSelectedRemovedListener,
                         public IPlacementSelectedRemovedListener,
                         public Core::Behaviors::IEntityGameObjectListener {
public:
    // The shader property the highlight reads and pulses.
    static constexpr const char* EmitParam = "_Highlight";

    using ConstructDeps = di::Deps<Contexts, tween::TweenManager>;
    void Construct(Contexts& contexts, tween::TweenManager& tweens);

    // Takes renderers into the highlight (a placement view's, handed over by its site).
    void AddRenderers(const std::vector<engine::Renderer*>& renderers);
    void OnClick();

    void OnPointerClick(ui::PointerEventData& data) override;
    void OnSelected(GameEntity* entity) override;
    void OnSelected(PlacementEntity* entity) override;
    void OnSelectedRemoved(GameEntity* entity) override;
    void OnSelectedRemoved(PlacementEntity* entity) override;
    void Setup(ecs::Entity& entity) override;

    const std::vector<engine::Renderer*>& Renderers() const { return _renderers; }
    // The clone standing for `source`, or nullptr.
    engine::Material* CloneOf(const engine::Material* source) const;

protected:
    void OnDestroy() override;

private:
    void EnableSelection();
    void DisableSelection();
    // A new highlight sequence in place of the running one: every clone from `from` to `to`.
    std::shared_ptr<tween::Sequence> Restart(float from, float to, float duration);

    Contexts* _contexts = nullptr;
    tween::TweenManager* _tweens = nullptr;
    std::map<const engine::Material*, std::shared_ptr<engine::Material>> _materialsMap;
    ecs::Entity* _entity = nullptr;
    std::vector<engine::Renderer*> _renderers;
    std::shared_ptr<tween::Sequence> _selectionSeq;
};

}  // namespace UI
