#pragma once

#include "frame/i_fix_dependencies_signal.hpp"

namespace Core::Signals {

// The analytics SDK reported every dependency available; published once, on the main thread,
// under this type.
class FirebaseFixDependenciesSignal : public IFixDependenciesSignal {};

}  // namespace Core::Signals
