#pragma once

#include "platform/ecs/pending_flag.hpp"

namespace ecs {

// Marker of every system; an object joins each phase list whose interface it implements.
class ISystem {
public:
    virtual ~ISystem() = default;
};

// Runs once, before the first frame.
class IInitializeSystem : public virtual ISystem {
public:
    virtual void Initialize() = 0;
};

// Runs every frame.
class IExecuteSystem : public virtual ISystem {
public:
    virtual void Execute() = 0;
    // A system whose Execute() returns at once, doing nothing, while a flag it owns is false
    // may hand that flag out: the lists running it read it (asked once, when the system is
    // added; the flag must be a member, living as long as the system) and skip the call while
    // it is false. nullptr, the default, has every run call Execute().
    virtual PendingFlag* pendingFlag() { return nullptr; }
};

// Runs every frame after every execute system.
class ICleanupSystem : public virtual ISystem {
public:
    virtual void Cleanup() = 0;
};

// Runs once, when the systems are shut down.
class ITearDownSystem : public virtual ISystem {
public:
    virtual void TearDown() = 0;
};

// An execute system driven by collectors.
class IReactiveSystem : public virtual IExecuteSystem {
public:
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void Clear() = 0;
};

}  // namespace ecs
