#pragma once

namespace graph {

/// The object a graph runs on. The runtime never looks inside it; a host derives its own
/// agent type (for example one that carries a scene object) and tasks downcast to it.
class Agent {
public:
    virtual ~Agent() = default;
};

}  // namespace graph
