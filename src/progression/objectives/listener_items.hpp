#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "gen/objective.hpp"

namespace Objectives::Systems {

// What a listener item shares: the objective it tracks and the entity it listens to, both
// retained so that neither is reused for another while the item holds it (a load clears the
// objectives without telling their items). An item that is done no longer listens; its system
// lets it go later.
template <class TWatched>
class ListenerItemBase {
public:
    ListenerItemBase(ObjectiveEntity& objective, TWatched& watched)
        : Objective(objective), _watched(&watched) {
        Objective.Retain(this);
        _watched->Retain(this);
    }
    virtual ~ListenerItemBase() {
        _watched->Release(this);
        Objective.Release(this);
    }
    ListenerItemBase(const ListenerItemBase&) = delete;
    ListenerItemBase& operator=(const ListenerItemBase&) = delete;

    bool done() const { return _done; }

    ObjectiveEntity& Objective;

protected:
    TWatched& watched() const { return *_watched; }
    // Whether the objective can still be advanced.
    bool ObjectiveOpen() const {
        return Objective.isEnabled() && !Objective.isComplete() && !Objective.isDestroyed();
    }
    // Stops listening; `unregister` takes the item off the watched entity when it lives.
    template <class TUnregister>
    void Finish(TUnregister unregister) {
        if (!_done && _watched->isEnabled()) {
            unregister(*_watched);
        }
        _done = true;
    }

private:
    TWatched* _watched;
    bool _done = false;
};

// The items of one system; finished ones are let go at the next Add or Sweep, never from
// inside their own callback.
template <class TItem>
class ListenerItems {
public:
    TItem& Add(std::unique_ptr<TItem> item) {
        Sweep();
        _items.push_back(std::move(item));
        return *_items.back();
    }
    void Sweep() {
        std::erase_if(_items, [](const std::unique_ptr<TItem>& item) { return item->done(); });
    }
    std::size_t size() const { return _items.size(); }

private:
    std::vector<std::unique_ptr<TItem>> _items;
};

}  // namespace Objectives::Systems
