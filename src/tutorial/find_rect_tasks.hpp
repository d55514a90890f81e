#pragma once

#include <string>

#include "platform/graph/bindable.hpp"
#include "tutorial/tutorial_task_bases.hpp"
#include "tutorial/tutorial_values.hpp"

namespace Tutorial {

// Writes child `Index` of `Parent` (counted from the last with `FromLast`), or the empty
// value when there is no such child; ends at once.
class FindItemByIndex : public TutorialActionBase {
public:
    graph::Bindable<RectValue> Parent;
    int Index = 0;
    bool FromLast = false;
    graph::Out<RectValue> Out;

    void ReadParameters(graph::Parameters& params) override;

protected:
    void OnExecute() override;
};

// Looks a child name or a slash-separated path up below `Parent` each update; ends once it
// is found, after writing it.
class FindRectByName : public TutorialActionBase {
public:
    graph::Bindable<RectValue> Parent;
    std::string SearchName;
    graph::Out<RectValue> Out;

    void ReadParameters(graph::Parameters& params) override;

protected:
    void OnExecute() override { OnUpdate(); }
    void OnUpdate() override;
};

}  // namespace Tutorial
