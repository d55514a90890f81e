/*
 * Picks one of four view templates by the flags of an item definition and instantiates it under
 * the given parent through the container. Both creation overloads go through Make, which turns a
 * missing template or container into an exception; they differ in what they bind afterwards, the
 * definition itself or a new UI entity linked to the inventory entity. Construct has to run before
 * a view is made, since it supplies the container and the contexts.
 */
#include "ui/items/icon_view_provider.hpp"

#include <stdexcept>
#include <utility>

#include "gen/inventory.hpp"
#include "gen/ui.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/elements/element_instantiation.hpp"
#include "ui/elements/ui_entity_linked_element.hpp"
#include "ui/elements/ui_scriptable_entity_element.hpp"

namespace UI {

// Copies the four templates but leaves _diContainer and _contexts null, so Construct has to run on
// the copy itself. The Asset base is default-constructed, not copied from the source.
IconViewProvider::IconViewProvider(const IconViewProvider& other)
    : engine::Asset(),
      IIconViewFactory(),
      _puzzleView(other._puzzleView),
      _heroView(other._heroView),
      _currencyView(other._currencyView),
      _defaultView(other._defaultView) {}

void IconViewProvider::Construct(di::Container& container, Contexts& contexts) {
    _diContainer = &container;
    _contexts = &contexts;
}

const engine::GameObject* IconViewProvider::GetItemIconTemplate(
    const InventoryScriptableEntity& data) const {
    // The order of the tests is the priority: a definition with both HasPuzzleItem and HasUnit
    // gets the puzzle view. The result is null when the matching template was never set.
    if (data.IsCurrency) {
        return _currencyView;
    }
    if (data.HasPuzzleItem) {
        return _puzzleView;
    }
    if (data.HasUnit) {
        return _heroView;
    }
    return _defaultView;
}

engine::GameObject& IconViewProvider::Make(const InventoryScriptableEntity& data,
                                           ui::RectTransform& parent) {
    const engine::GameObject* original = GetItemIconTemplate(data);
    if (original == nullptr || _diContainer == nullptr) {
        throw std::logic_error("IconViewProvider " + name() + " has no view for " + data.id());
    }
    return InstantiateElement(*_diContainer, *original, parent.transform());
}

engine::GameObject& IconViewProvider::CreateItemIconView(const InventoryScriptableEntity& data,
                                                         ui::RectTransform& parent) {
    engine::GameObject& view = Make(data, parent);
    // A template without this element is still a valid view; it is returned with no definition
    // bound to it.
    if (auto* element = view.GetComponent<UIScriptableEntityElement<InventoryScriptableEntity>>()) {
        element->Setup(&data);
    }
    return view;
}

engine::GameObject& IconViewProvider::CreateItemIconView(InventoryEntity& entity,
                                                         ui::RectTransform& parent) {
    // Tested before Make, so a refused entity leaves no half-made view under the parent.
    if (!entity.hasAsset() || entity.asset()->Value == nullptr) {
        throw std::invalid_argument("an icon view needs an inventory entity with an Asset");
    }
    engine::GameObject& view = Make(*entity.asset()->Value, parent);
    if (auto* element = view.GetComponent<UIEntityLinkedElement<InventoryEntity>>()) {
        UIEntity* uiEntity = _contexts->uI().CreateEntity();
        uiEntity->AddRect(
            engine::WeakRef<ui::RectTransform>(view.GetComponent<ui::RectTransform>()));
        element->Setup(uiEntity, &entity);
        // The view belongs to its caller; its UI entity goes with it rather than staying behind.
        std::weak_ptr<const void> alive = _contexts->uI().lifetimeToken();
        const int created = uiEntity->creationIndex();
        // The view may outlive the context or its UI entity. The token is tested first, because
        // the entity pointer may be used only while the context lives. The creation index then
        // tells a reused entity apart: if 7 was remembered and the object now carries 12, it
        // belongs to someone else and is left alone.
        view.AddDestroyCallback([uiEntity, alive, created] {
            if (!alive.expired() && uiEntity->isEnabled() && uiEntity->creationIndex() == created) {
                uiEntity->isDestroyed(true);
            }
        });
    }
    return view;
}

void IconViewProvider::Fields(engine::FieldVisitor& visit) {
    visit("_puzzleView", _puzzleView);
    visit("_heroView", _heroView);
    visit("_currencyView", _currencyView);
    visit("_defaultView", _defaultView);
    // The check follows the four visits because only then do the members hold what was read; other
    // passes over the fields skip it.
    if (!visit.reading()) {
        return;
    }
    // Each kind of item shows through its own view; one missing fails every screen, popup and
    // reward that shows an item of its kind.
    const std::pair<const char*, const engine::GameObject*> views[] = {
        {"_puzzleView", _puzzleView},
        {"_heroView", _heroView},
        {"_currencyView", _currencyView},
        {"_defaultView", _defaultView}};
    for (const auto& [field, view] : views) {
        if (view == nullptr) {
            visit.Fail(visit.Join(field), "IconViewProvider \"" + id() + "\": no view set");
        }
    }
}

}  // namespace UI
