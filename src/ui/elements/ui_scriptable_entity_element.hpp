#pragma once

#include "platform/engine/component.hpp"

namespace UI {

// A scene component bound to one configuration asset (an entity definition) instead of an
// entity; subclasses show its icon and values.
template <class T>
class UIScriptableEntityElement : public engine::Component {
public:
    const T* Data() const { return _data; }
    virtual void Setup(const T* data) { _data = data; }

protected:
    const T* _data = nullptr;
};

}  // namespace UI
