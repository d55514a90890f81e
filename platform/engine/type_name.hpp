#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The readable C++ name of a type ("game::UnitView"), for messages and text forms.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace engine
