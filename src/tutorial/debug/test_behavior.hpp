#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "frame/currency_number.hpp"
#include "platform/engine/component.hpp"

namespace Tutorial::Debug {

// A developer's scene component that writes currency arithmetic to the log: `Number` in the
// short and the full notation, times `LongValue`, and to the power `LongValue`.
class TestBehavior : public engine::Component {
public:
    using DebugFunction = std::pair<std::string, std::function<void(TestBehavior&)>>;

    void DebugNumber();
    void DebugFullNumber();
    void MultiplyValue();
    void PowValue();
    // The four above by name, as a developer calls them.
    static std::vector<DebugFunction> DebugFunctions();

    void Fields(engine::FieldVisitor& visit) override;

    Core::Types::CurrencyNumber Number;
    std::uint64_t LongValue = 0;
};

}  // namespace Tutorial::Debug
