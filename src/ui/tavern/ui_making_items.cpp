/*
 * Keeps one button per making slot in `_items`, sorted by placement creation index and then slot
 * index. The collected-entities `Execute` adds the buttons that are missing, and the parameterless
 * one runs the base system first, then walks the whole list to drop or refresh entries. Buttons
 * are held weakly, so each use checks that the view still exists.
 */
#include "ui/tavern/ui_making_items.hpp"

#include <utility>
#include <vector>

#include "gen/ui.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/scene.hpp"
#include "platform/ui/canvas.hpp"
#include "ui/elements/component_read.hpp"
#include "ui/elements/element_instantiation.hpp"
#include "ui/tavern/ui_making_item_view.hpp"

namespace UI {

void UIMakingItems::Construct(Contexts& contexts, di::Container& container) {
    _contexts = &contexts;
    _container = &container;
    _rootCanvas = engine::WeakRef<ui::Canvas>(FindRootCanvas(_parent.get(), gameObject()));
    InitContext(contexts.placement());
}

std::unique_ptr<ecs::ICollector> UIMakingItems::GetTrigger(ecs::Context<PlacementEntity>& context) {
    return context.CreateCollector(PlacementMatcher::ItemMaking());
}

// The component may have gone since the placement was collected, and `Execute` reads
// `itemMaking()` with no check of its own.
bool UIMakingItems::Filter(PlacementEntity* entity) {
    return entity->hasItemMaking();
}

void UIMakingItems::Execute(std::vector<PlacementEntity*>& entities) {
    if (_template == nullptr) {
        return;
    }
    for (PlacementEntity* placement : entities) {
        const int slots = static_cast<int>(placement->itemMaking()->Cooldowns.size());
        // A placement with creation index 7 and three cooldowns gives the keys (7,0), (7,1) and
        // (7,2).
        for (int index = 0; index < slots; ++index) {
            const Key key{placement->creationIndex(), index};
            // An entry whose view has died does not count as found: a new button is made and takes
            // over that entry below.
            if (auto found = LowerBound(_items, key); found != _items.end() &&
                                                      found->first == key &&
                                                      found->second.View.get() != nullptr) {
                continue;
            }
            engine::Transform* parent = _parent.get();
            engine::GameObject& copy = InstantiateElement(
                *_container, *_template, parent != nullptr ? *parent : transform());
            UIEntity* uiEntity = CreateElementEntity(*_contexts, copy, _rootCanvas);
            auto* view = copy.GetComponent<UIMakingItemView>();
            if (view == nullptr) {
                // Nothing is recorded for a copy without the view, so the slot is tried again when
                // the placement is next collected.
                uiEntity->isDestroyed(true);
                continue;
            }
            view->SetOwner(&gameObject());
            // Set before `Setup`, so the view knows its slot while it binds to the placement.
            view->Index = index;
            view->Setup(uiEntity, placement);
            Link link{placement, engine::WeakRef<UIMakingItemView>(view)};
            // Searched afresh once the button exists. Inserting at the lower bound keeps the key
            // order that every search here relies on.
            if (auto at = LowerBound(_items, key); at != _items.end() && at->first == key) {
                at->second = std::move(link);
            } else {
                _items.insert(at, Entry{key, std::move(link)});
            }
            copy.SetActive(true);
        }
    }
}

void UIMakingItems::Execute() {
    MonoReactiveSystem::Execute();
    for (auto it = _items.begin(); it != _items.end();) {
        UIMakingItemView* view = it->second.View.get();
        if (view == nullptr) {
            it = _items.erase(it);
        } else if (!KeepButton(it->first, it->second)) {
            RemoveButton(view);
            it = _items.erase(it);
        } else {
            view->UpdateState();
            ++it;
        }
    }
}

bool UIMakingItems::KeepButton(const Key& key, const Link& link) {
    const PlacementEntity* placement = link.Placement;
    // A reused entity keeps its address but not its creation index: a link made for 7 fails once
    // the same object reports 12.
    if (!placement->isEnabled() || placement->creationIndex() != key.first) {
        return false;
    }
    const auto* making = ComponentIn<Core::Components::Placement::ItemMakingComponent>(
        *placement, PlacementComponentsLookup::ItemMaking);
    // When the slots shrink from three to two, the button of index 2 fails the test, as 2 < 2 is
    // false.
    return making != nullptr && key.second < static_cast<int>(making->Cooldowns.size());
}

void UIMakingItems::RemoveButton(UIMakingItemView* view) {
    // Fetched before `Release` unbinds the view. An enabled UI entity is flagged as destroyed;
    // without one, the game object is destroyed directly.
    UIEntity* uiEntity = view->OwnerUIEntity();
    view->Release();
    if (uiEntity != nullptr && uiEntity->isEnabled()) {
        uiEntity->isDestroyed(true);
    } else {
        engine::Destroy(view->gameObject());
    }
}

UIMakingItemView* UIMakingItems::Button(PlacementEntity* placement, int index) const {
    const Key key{placement->creationIndex(), index};
    auto found = LowerBound(_items, key);
    // Can be nullptr even for a known slot, when the view has died and the next run has not yet
    // erased its entry.
    return found != _items.end() && found->first == key && found->second.Placement == placement
               ? found->second.View.get()
               : nullptr;
}

void UIMakingItems::OnDestroy() {
    MonoReactiveSystem::OnDestroy();
    for (auto& [key, link] : _items) {
        if (UIMakingItemView* view = link.View.get()) {
            RemoveButton(view);
        }
    }
    // Cleared only after the loop, as erasing inside it would invalidate the iteration.
    _items.clear();
}

void UIMakingItems::Fields(engine::FieldVisitor& visit) {
    visit("_template", _template);
    visit("_parent", _parent);
}

}  // namespace UI
