#pragma once

#include <string>
#include <typeinfo>

namespace Core {

// The class name without its namespaces ("UpgradePlacementSystem"), as logs and text forms
// show it; template arguments are kept whole.
std::string SimpleTypeName(const std::type_info& type);

}  // namespace Core
