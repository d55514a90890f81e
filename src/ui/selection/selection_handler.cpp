/*
 * Carries a tap to the UI selection and an entity's selected flag to the glow, as two separate
 * paths. OnClick only replaces the selection and lowers the old entity's flag; the glow starts and
 * stops when the listeners attached in Setup are called. Both glow changes go through Restart,
 * which drives the cloned materials gathered by AddRenderers, so the source materials keep their
 * values.
 */
#include "ui/selection/selection_handler.hpp"

#include <algorithm>

#include "frame/entity_link.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/placement.hpp"
#include "gen/ui.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/material.hpp"
#include "platform/engine/renderer.hpp"
#include "platform/tween/sequence.hpp"
#include "platform/tween/tween_manager.hpp"
#include "presentation/outline_switch.hpp"
#include "ui/selection/selection_access.hpp"

namespace UI {

void SelectionHandler::Construct(Contexts& contexts, tween::TweenManager& tweens) {
    _contexts = &contexts;
    _tweens = &tweens;
    // Passing true takes in renderers on inactive children too, so they are ready when shown
    // later.
    AddRenderers(gameObject().GetComponentsInChildren<engine::Renderer>(true));
}

void SelectionHandler::AddRenderers(const std::vector<engine::Renderer*>& renderers) {
    for (engine::Renderer* renderer : renderers) {
        const engine::Material* first = renderer->sharedMaterial();
        // The first material alone decides whether a renderer takes part. One taken before is
        // skipped, or it would stand in the list twice.
        if (first == nullptr || !first->HasFloat(EmitParam) ||
            std::find(_renderers.begin(), _renderers.end(), renderer) != _renderers.end()) {
            continue;
        }
        _renderers.push_back(renderer);
        const std::vector<engine::Material*> sources = renderer->sharedMaterials();
        for (std::size_t i = 0; i < sources.size(); ++i) {
            const engine::Material* source = sources[i];
            if (source == nullptr) {
                continue;
            }
            // One clone per source, shared by the renderers that use it: two renderers with the
            // same material get one clone, and a single tween moves both.
            std::shared_ptr<engine::Material>& clone = _materialsMap[source];
            if (clone == nullptr) {
                clone = source->Copy();
            }
            // Slot i keeps its place; empty slots were passed over above and stay empty.
            renderer->SetMaterial(static_cast<int>(i), clone);
        }
    }
}

engine::Material* SelectionHandler::CloneOf(const engine::Material* source) const {
    auto found = _materialsMap.find(source);
    return found == _materialsMap.end() ? nullptr : found->second.get();
}

// An entity that is neither a placement nor a game entity is remembered but not listened to, so it
// never starts the glow.
void SelectionHandler::Setup(ecs::Entity& entity) {
    _entity = &entity;
    if (auto* placement = dynamic_cast<PlacementEntity*>(&entity)) {
        placement->AddPlacementSelectedListener(this);
        placement->AddPlacementSelectedRemovedListener(this);
    } else if (auto* game = dynamic_cast<GameEntity*>(&entity)) {
        game->AddGameSelectedListener(this);
        game->AddGameSelectedRemovedListener(this);
    }
}

void SelectionHandler::OnDestroy() {
    // The listeners come off only while the entity is enabled, and each removal first checks that
    // the listener component is still there.
    if (_entity != nullptr && _entity->isEnabled()) {
        if (auto* placement = dynamic_cast<PlacementEntity*>(_entity)) {
            if (placement->hasPlacementSelectedListener()) {
                placement->RemovePlacementSelectedListener(this);
            }
            if (placement->hasPlacementSelectedRemovedListener()) {
                placement->RemovePlacementSelectedRemovedListener(this);
            }
        } else if (auto* game = dynamic_cast<GameEntity*>(_entity)) {
            if (game->hasGameSelectedListener()) {
                game->RemoveGameSelectedListener(this);
            }
            if (game->hasGameSelectedRemovedListener()) {
                game->RemoveGameSelectedRemovedListener(this);
            }
        }
    }
    _entity = nullptr;
}

void SelectionHandler::OnPointerClick(ui::PointerEventData& /*data*/) {
    OnClick();
}

void SelectionHandler::OnClick() {
    ecs::Entity* linked = Core::GetLinkedEntity(gameObject());
    if (linked == nullptr || _contexts == nullptr) {
        return;
    }
    auto* selectable = dynamic_cast<ISelectedEntity*>(linked);
    ISelectedEntity* current = CurrentSelection(*_contexts);
    // Both sides are compared as ecs::Entity pointers, since the interface is a different base.
    // Tapping the selected object again changes nothing; it doesn't toggle.
    if (current != nullptr && AsEntity(current) == linked) {
        return;
    }
    // Only a replaced selection loses its flag: a tap on something unselectable keeps it.
    if (selectable == nullptr) {
        return;
    }
    // A selection whose entity is gone is replaced without touching its flag.
    if (current != nullptr && IsStanding(current)) {
        current->isSelected(false);
    }
    _contexts->uI().ReplaceSelection(selectable);
}

// Kills the running sequence first, so two never write the same clones. Each clone jumps to `from`
// at once, and the joined tweens then run side by side. The sequence is returned so that the
// caller can extend it.
std::shared_ptr<tween::Sequence> SelectionHandler::Restart(float from, float to, float duration) {
    if (_selectionSeq != nullptr) {
        // Stops where it stands.
        _selectionSeq->Kill();
    }
    _selectionSeq = _tweens->CreateSequence();
    _selectionSeq->SetTarget(*this);
    for (auto& [source, clone] : _materialsMap) {
        clone->SetFloat(EmitParam, from);
        // The tweens hold a plain pointer; the clone stays alive through the map, from which
        // nothing is erased.
        engine::Material* material = clone.get();
        _selectionSeq->Join(*_tweens->To<float>(
            [material] { return material->GetFloat(EmitParam); },
            [material](const float& value) { material->SetFloat(EmitParam, value); }, to,
            duration));
    }
    return _selectionSeq;
}

void SelectionHandler::EnableSelection() {
    engine().log().Info("EnableSelection");
    std::shared_ptr<tween::Sequence> sequence = Restart(1, 0.5f, 0.5f);
    // The glow falls from 1 to 0.5 in half a second and holds for a second; yoyo then plays this
    // backwards, so a full cycle takes 3 seconds, 2 of them at 0.5.
    sequence->AppendInterval(1);
    sequence->SetLoops(tween::Tween::kEndless, tween::LoopType::Yoyo);
    for (engine::Renderer* renderer : _renderers) {
        View::EnsureOutline(renderer->gameObject());
    }
}

void SelectionHandler::DisableSelection() {
    engine().log().Info("DisableSelection");
    // Fades from 0.5, the pulse's low point, wherever the pulse stood. Without loops it plays once
    // and ends at 0, replacing the endless sequence.
    Restart(0.5f, 0, 0.3f);
    for (engine::Renderer* renderer : _renderers) {
        View::RemoveOutlines(renderer->gameObject());
    }
}

void SelectionHandler::OnSelected(GameEntity* /*entity*/) {
    EnableSelection();
}

void SelectionHandler::OnSelected(PlacementEntity* /*entity*/) {
    EnableSelection();
}

void SelectionHandler::OnSelectedRemoved(GameEntity* /*entity*/) {
    DisableSelection();
}

void SelectionHandler::OnSelectedRemoved(PlacementEntity* /*entity*/) {
    DisableSelection();
}

}  // namespace UI
