#pragma once

#include "frame/ordering_layer_type.hpp"
#include "platform/di/type_id.hpp"

namespace Core {

// A system class as a feature lists it: the key the container resolves it by, and the layer
// the class states (own or inherited).
struct SystemType {
    di::TypeId id;
    OrderingLayerType layer;

    template <class T>
    static SystemType Of() {
        return SystemType{di::TypeId::Of<T>(), OrderingLayerOf<T>()};
    }

    friend bool operator==(const SystemType& a, const SystemType& b) {
        return a.id == b.id && a.layer == b.layer;
    }
};

}  // namespace Core
