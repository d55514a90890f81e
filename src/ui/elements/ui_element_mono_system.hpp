#pragma once

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "frame/mono_system.hpp"
#include "frame/ordering_layer_type.hpp"
#include "gen/contexts.hpp"
#include "gen/ui.hpp"
#include "platform/di/container.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/event.hpp"
#include "platform/ecs/group.hpp"
#include "platform/ecs/pending_flag.hpp"
#include "platform/ecs/system.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_driver.hpp"
#include "ui/elements/element_instantiation.hpp"
#include "ui/elements/ui_entity_linked_element.hpp"
#include "ui/elements/ui_scene_error.hpp"

namespace UI {

// What a list of elements is made of: the element template, where elements go, and the group
// of context T whose members get one.
template <class T>
class ICreateEntityUIElementSystem {
public:
    virtual ~ICreateEntityUIElementSystem() = default;
    virtual const engine::GameObject* UITemplate() const = 0;
    virtual engine::Transform* TargetParent() const = 0;
    virtual ecs::Group<T>& Group() = 0;
};

// Keeps one element (a copy of the template, with a UI entity holding its Rect and Canvas) for
// each member of Group() that passes Filter, made at the list's next Execute and removed at
// once when the entity leaves; orders them by SortOrder after the set changed. It runs even
// when its object is inactive, so a hidden panel is in step when it opens.
template <class T>
class UIElementMonoSystem : public Core::MonoSystem,
                            public ecs::IInitializeSystem,
                            public ecs::IExecuteSystem,
                            public ICreateEntityUIElementSystem<T> {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Late;

    struct ElementLink {
        UIEntity* UiEntity = nullptr;
        engine::WeakRef<UIEntityLinkedElement<T>> Element;
    };

    using ConstructDeps = di::Deps<Contexts, di::Container>;
    void Construct(Contexts& contexts, di::Container& container) {
        _contexts = &contexts;
        _diContainer = &container;
        _rootCanvas = engine::WeakRef<ui::Canvas>(FindRootCanvas(TargetParent(), gameObject()));
        // A refreshed list calls the element of every link each frame: a template without one
        // would fail every frame, far from the cause.
        const engine::GameObject* templateRoot = UITemplate();
        if (_updateItems && (templateRoot == nullptr ||
                             templateRoot->GetComponent<UIEntityLinkedElement<T>>() == nullptr)) {
            throw UISceneError("list " + ui::UiDriver::PathOf(gameObject()) +
                               ": _updateItems needs an element on the template's root");
        }
    }

    bool IsActive() const override { return true; }

    void Initialize() override {
        ecs::Group<T>& group = this->Group();
        _subscriptions.push_back(group.OnEntityAdded.Subscribe(
            [this](ecs::Group<T>&, T* entity, int, ecs::IComponent*) { OnAdded(entity); }));
        _subscriptions.push_back(group.OnEntityUpdated.Subscribe(
            [this](ecs::Group<T>&, T* entity, int, ecs::IComponent*, ecs::IComponent*) {
                if (!HasLink(entity)) {
                    OnAdded(entity);
                }
            }));
        _subscriptions.push_back(group.OnEntityRemoved.Subscribe(
            [this](ecs::Group<T>&, T* entity, int, ecs::IComponent*) { RemoveItem(entity); }));
        for (T* entity : group.GetEntities()) {
            CheckAddedItem(entity);
        }
    }

    void Execute() override {
        // Most frames add nothing: clearing an empty set would still wipe its buckets.
        if (!_addedOrder.empty()) {
            std::vector<T*> pending;
            pending.swap(_addedOrder);
            _addedEntities.clear();
            for (T* entity : pending) {
                CheckAddedItem(entity);
            }
        }
        if (_isDirty) {
            _isDirty = false;
            SortElements();
        }
        if (_updateItems) {
            ForEachLink([](T*, ElementLink& link) {
                if (UIEntityLinkedElement<T>* element = link.Element.get()) {
                    element->UpdateState();
                }
            });
        }
        _pending.Set(_updateItems || !_addedOrder.empty() || _isDirty || RunsAgain());
    }

    // A list with nothing added, nothing to sort and no elements to refresh has nothing to
    // do: the loop need not call it. (`_updateItems` is read as set when the list is loaded.)
    ecs::PendingFlag* pendingFlag() override { return &_pending; }

    // For a panel that changed what its Filter accepts.
    void UpdateElements() {
        ecs::Group<T>& group = this->Group();
        std::vector<T*> stale;
        ForEachLink([&](T* entity, ElementLink&) {
            if (!group.ContainsEntity(entity) || !Filter(entity)) {
                stale.push_back(entity);
            }
        });
        for (T* entity : stale) {
            RemoveItem(entity);
        }
        for (T* entity : group.GetEntities()) {
            CheckAddedItem(entity);
        }
    }

    const engine::GameObject* UITemplate() const override { return _template; }
    engine::Transform* TargetParent() const override { return _parent.get(); }

    // The links in the map's order, for readers such as tests and the front end.
    std::vector<T*> LinkedEntities() const {
        std::vector<T*> entities;
        for (const Slot& slot : _slots) {
            if (slot.used) {
                entities.push_back(slot.entity);
            }
        }
        return entities;
    }
    const ElementLink* FindLink(T* entity) const {
        auto found = _index.find(entity);
        return found == _index.end() ? nullptr : &_slots[found->second].link;
    }

    void Fields(engine::FieldVisitor& visit) override {
        visit("_template", _template);
        visit("_parent", _parent);
        visit("_updateItems", _updateItems);
        visit("_descendingOrder", _descendingOrder);
        visit("_startSortingIndex", _startSortingIndex);
    }

    engine::GameObject* _template = nullptr;
    engine::WeakRef<engine::Transform> _parent;
    bool _updateItems = false;
    bool _descendingOrder = false;
    int _startSortingIndex = 0;

protected:
    virtual bool Filter(T* /*entity*/) { return true; }
    virtual int SortOrder(T* /*entity*/) { return 0; }
    virtual void OnSetupItem(UIEntity* /*uiEntity*/, T* /*target*/) {}
    // Whether the next Execute has work of a subclass's own after this one (read at its end).
    virtual bool RunsAgain() { return false; }

    Contexts& contexts() const { return *_contexts; }

    // A list that goes takes its elements with it, as if each entity had left the group.
    void OnDestroy() override {
        for (ecs::Subscription& subscription : _subscriptions) {
            subscription.Unsubscribe();
        }
        _subscriptions.clear();
        for (T* entity : LinkedEntities()) {
            RemoveItem(entity);
        }
    }

private:
    // The link map keeps its own order: a link made after removals takes the slot freed last.
    struct Slot {
        T* entity = nullptr;
        ElementLink link;
        bool used = false;
    };

    bool HasLink(T* entity) const { return _index.contains(entity); }

    void OnAdded(T* entity) {
        if (!HasLink(entity) && _addedEntities.insert(entity).second) {
            _addedOrder.push_back(entity);
            _pending.Set(true);
        }
    }

    template <class F>
    void ForEachLink(F&& visit) {
        for (Slot& slot : _slots) {
            if (slot.used) {
                visit(slot.entity, slot.link);
            }
        }
    }

    void CheckAddedItem(T* entity) {
        if (!entity->isEnabled() || !Filter(entity) || HasLink(entity)) {
            return;
        }
        engine::Transform* parent = TargetParent();
        const engine::GameObject* original = UITemplate();
        if (original == nullptr) {
            return;
        }
        _isDirty = true;
        _pending.Set(true);
        engine::GameObject& copy =
            InstantiateElement(*_diContainer, *original, parent != nullptr ? *parent : transform());
        UIEntity* uiEntity = CreateElementEntity(*_contexts, copy, _rootCanvas);
        auto* element = copy.GetComponent<UIEntityLinkedElement<T>>();
        if (element != nullptr) {
            element->SetOwner(&gameObject());
            element->Setup(uiEntity, entity);
        }
        copy.SetActive(true);
        Insert(entity, {uiEntity, engine::WeakRef<UIEntityLinkedElement<T>>(element)});
        OnSetupItem(uiEntity, entity);
    }

    void Insert(T* entity, ElementLink link) {
        std::size_t at;
        if (!_free.empty()) {
            at = _free.back();
            _free.pop_back();
        } else {
            at = _slots.size();
            _slots.emplace_back();
        }
        _slots[at] = {entity, std::move(link), true};
        _index[entity] = at;
    }

    void RemoveItem(T* entity) {
        if (_addedEntities.erase(entity) > 0) {
            _addedOrder.erase(std::find(_addedOrder.begin(), _addedOrder.end(), entity));
        }
        auto found = _index.find(entity);
        if (found == _index.end()) {
            return;
        }
        _isDirty = true;
        _pending.Set(true);
        Slot& slot = _slots[found->second];
        if (UIEntityLinkedElement<T>* element = slot.link.Element.get()) {
            element->ForceClear();
        }
        UIEntity* uiEntity = slot.link.UiEntity;
        _free.push_back(found->second);
        _index.erase(found);
        slot = Slot{};
        uiEntity->isDestroyed(true);
    }

    void SortElements() {
        std::vector<Slot*> order;
        for (Slot& slot : _slots) {
            if (slot.used) {
                order.push_back(&slot);
            }
        }
        std::stable_sort(order.begin(), order.end(), [this](const Slot* a, const Slot* b) {
            const int left = SortOrder(a->entity);
            const int right = SortOrder(b->entity);
            return _descendingOrder ? left > right : left < right;
        });
        int k = 0;
        for (const Slot* slot : order) {
            if (UIEntityLinkedElement<T>* element = slot->link.Element.get()) {
                PlaceAt(element->transform(), _startSortingIndex + k);
                ++k;
            }
        }
    }

    // Moving an element to where it already stands leaves its siblings as they were, yet
    // would count as a change of the hierarchy and have all that is cached on it worked out
    // again: most sorts after one element came or went find the others in place.
    static void PlaceAt(engine::Transform& transform, int index) {
        const engine::Transform* parent = transform.parent();
        if (parent != nullptr &&
            transform.GetSiblingIndex() == std::clamp(index, 0, parent->childCount() - 1)) {
            return;
        }
        transform.SetSiblingIndex(index);
    }

    Contexts* _contexts = nullptr;
    di::Container* _diContainer = nullptr;
    engine::WeakRef<ui::Canvas> _rootCanvas;
    std::vector<Slot> _slots;
    std::vector<std::size_t> _free;
    std::unordered_map<T*, std::size_t> _index;
    std::unordered_set<T*> _addedEntities;
    std::vector<T*> _addedOrder;
    bool _isDirty = false;
    // Whether the next Execute has anything to do; see pendingFlag().
    ecs::PendingFlag _pending{true};
    std::vector<ecs::Subscription> _subscriptions;
};

}  // namespace UI
