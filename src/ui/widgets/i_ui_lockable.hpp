#pragma once

namespace UI {

// A control that a rank lock switches off and on.
class IUILockable {
public:
    virtual ~IUILockable() = default;
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
};

}  // namespace UI
