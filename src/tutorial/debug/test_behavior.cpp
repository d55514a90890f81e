/*
 * Logs the results of currency arithmetic on two editable fields. The functions only read those
 * fields, so they can be run in any order and repeated with the same result.
 */
#include "tutorial/debug/test_behavior.hpp"

#include <cmath>

#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"

namespace Tutorial::Debug {

void TestBehavior::DebugNumber() {
    engine().log().Info(Number.ToShortString());
}

void TestBehavior::DebugFullNumber() {
    engine().log().Info(Number.ToString());
}

void TestBehavior::MultiplyValue() {
    // The product is computed in double, so a LongValue above 2^53 may be rounded before
    // multiplying.
    const Core::Types::CurrencyNumber product(Number.Value() * static_cast<double>(LongValue));
    engine().log().Info(product.ToString());
}

void TestBehavior::PowValue() {
    // An exponent of 0 gives 1 whatever the number.
    const Core::Types::CurrencyNumber power(
        std::pow(Number.Value(), static_cast<double>(LongValue)));
    engine().log().Info(power.ToString());
}

// Each entry takes the component as an argument, so the list can be built without an instance.
std::vector<TestBehavior::DebugFunction> TestBehavior::DebugFunctions() {
    return {
        {"DebugNumber", [](TestBehavior& test) { test.DebugNumber(); }},
        {"DebugFullNumber", [](TestBehavior& test) { test.DebugFullNumber(); }},
        {"MultiplyValue", [](TestBehavior& test) { test.MultiplyValue(); }},
        {"PowValue", [](TestBehavior& test) { test.PowValue(); }},
    };
}

void TestBehavior::Fields(engine::FieldVisitor& visit) {
    visit("Number", Number);
    visit("LongValue", LongValue);
}

}  // namespace Tutorial::Debug
