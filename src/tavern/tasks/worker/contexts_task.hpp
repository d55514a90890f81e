#pragma once

#include "platform/di/deps.hpp"

class Contexts;

namespace Core::Tasks {

// Gives a unit task the project's entity contexts, injected when the task is set up.
template <class Base>
class ContextsTask : public Base {
public:
    using ConstructDeps = di::Deps<Contexts>;
    void Construct(Contexts& contexts) { _contexts = &contexts; }

protected:
    Contexts* _contexts = nullptr;
};

}  // namespace Core::Tasks
