#pragma once

namespace graph {

/// The object a graph runs on. The runtime never looks inside it; a host derives its own
/// agent type (for example one that carries a scene object) and tasks downcast to it.
class Agent {
public:
    virtual ~Agent() = default;

    /// An agent that is going away (its object is being destroyed) is no longer ticked, so
    /// its tasks never act on what was torn down with it.
    virtual bool isAlive() const { return true; }
};

}  // namespace graph
