#include "autoplay/tutorial_autoplay.hpp"

#include <cstdint>

#include "gen/game.hpp"
#include "gen/placement.hpp"
#include "gen/unit.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/graph/fsm_owner.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_driver.hpp"
#include "tutorial/ui_tutorial.hpp"
#include "ui/elements/ui_entity_linked_element.hpp"

namespace tavern::app {

namespace {

// The graph's last state: once there, the tutorial asks nothing more.
constexpr const char* kEndState = "End";
constexpr double kTapInterval = 0.25;
constexpr double kPointedTapInterval = 2.0;

bool Shown(const engine::GameObject* object) {
    return object != nullptr && object->activeInHierarchy();
}

template <class TEntity>
engine::GameObject* LinkedObject(const engine::GameObject& element) {
    const auto* link = element.GetComponent<UI::UIEntityLinkedElement<TEntity>>();
    TEntity* entity = link != nullptr ? link->TargetEntity() : nullptr;
    if (entity == nullptr || !entity->isEnabled() || !entity->hasGameObject()) {
        return nullptr;
    }
    return entity->gameObject()->Target;
}

}  // namespace

Tutorial::UITutorial* TutorialAutoplay::Overlay() {
    // The first of them all, without listing the rest, with its graph owner: asked every frame,
    // and looked for again only once a component has come or gone somewhere (a scene's load or
    // unload among them), as nothing else changes which one is first or what it holds.
    const std::uint64_t structure = engine::GameObject::structureVersion();
    if (!overlayKnown_ || overlayStructure_ != structure) {
        overlay_ = engine_.FindObjectOfType<Tutorial::UITutorial>(true);
        overlayKnown_ = true;
        overlayStructure_ = structure;
        // Its graph owner depends on nothing but the components of its object: the same overlay
        // (an id no other object ever has) with the same components has the same owner.
        const std::int32_t id = overlay_ != nullptr ? overlay_->InstanceId() : 0;
        const std::uint64_t components =
            overlay_ != nullptr ? overlay_->gameObject().componentsVersion() : 0;
        if (overlay_ == nullptr || id != ownerOf_ || components != ownerComponents_) {
            owner_ = overlay_ != nullptr ? overlay_->GetComponent<graph::FSMOwner>() : nullptr;
            ownerOf_ = id;
            ownerComponents_ = components;
        }
    }
    return overlay_;
}

bool TutorialAutoplay::MainTutorialRuns() const {
    const graph::FSMOwner* owner = owner_;
    if (owner == nullptr || !overlay_->gameObject().activeInHierarchy()) {
        return false;
    }
    const std::string state = owner->currentStateName();
    return !state.empty() && state != kEndState;
}

engine::GameObject* TutorialAutoplay::MarkedEntityObject(const engine::GameObject& element) const {
    if (engine::GameObject* object = LinkedObject<GameEntity>(element)) {
        return object;
    }
    if (engine::GameObject* object = LinkedObject<PlacementEntity>(element)) {
        return object;
    }
    return LinkedObject<UnitEntity>(element);
}

bool TutorialAutoplay::Step() {
    Tutorial::UITutorial* overlay = Overlay();
    if (overlay == nullptr) {
        return false;
    }
    const double now = engine_.time().unscaledTime();
    const bool runs = MainTutorialRuns();
    if (now < nextTap_) {
        return runs;
    }
    auto tap = [&](const engine::GameObject& object) {
        const auto* rect = object.GetComponent<ui::RectTransform>();
        if (rect != nullptr) {
            driver_.Tap(rect->screenRect().center());
            nextTap_ = now + kTapInterval;
        }
    };
    const auto item = overlay->items().find(overlay->viewType());
    const engine::GameObject* label =
        item != overlay->items().end() ? item->second.ClickLabel.get() : nullptr;
    if (Shown(label) && Shown(overlay->_handler.get())) {
        tap(*overlay->_handler.get());
        return true;
    }
    ui::RectTransform* marked = overlay->markedTarget();
    if (marked == nullptr) {
        return runs;
    }
    const ui::RectTransform* catcher = overlay->_markerClickHandler.get();
    if (catcher != nullptr && Shown(&catcher->gameObject())) {
        tap(catcher->gameObject());
        return true;
    }
    // A game loaded during the tutorial may show its offline revenue over the world, where a
    // marker that only points asks for a tap: the player collects it first.
    if (offlinePopup_.Shown(engine_)) {
        if (const engine::GameObject* collect = offlineCollect_.Find(engine_)) {
            tap(*collect);
        }
        return true;
    }
    // A marker that only points: the player taps what it points at, and again after a while
    // when the game has not answered.
    if (engine::GameObject* object = MarkedEntityObject(marked->gameObject()); object != nullptr) {
        if (pointedAt_ != &marked->gameObject() || now >= nextPointedTap_) {
            driver_.Tap(*object);
            pointedAt_ = &marked->gameObject();
            nextTap_ = now + kTapInterval;
            nextPointedTap_ = now + kPointedTapInterval;
        }
    }
    return true;
}

}  // namespace tavern::app
