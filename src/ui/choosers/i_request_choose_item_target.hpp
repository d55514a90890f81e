#pragma once

#include "ui/choosers/choose_item_filter_params.hpp"

namespace engine {
class GameObject;
}

namespace UI {

// A chooser, reached with an interface call to its scene object; `target` is the requester's
// scene object, which the answer goes back to.
class IRequestChooseItemTarget {
public:
    virtual ~IRequestChooseItemTarget() = default;
    virtual void OnRequestChooseItem(ChooseItemFilterParams filterParams,
                                     engine::GameObject* target) = 0;
};

}  // namespace UI
