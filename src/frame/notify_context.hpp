#pragma once

#include <cstdint>

namespace Core::Signals {

// Which notice host shows a notice.
enum class NotifyContext : std::int32_t {
    Main = 0,    // the notice of the main screen
    Combat = 1,  // the notice of the combat screen
};

}  // namespace Core::Signals
