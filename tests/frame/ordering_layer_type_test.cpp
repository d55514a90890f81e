/*
 * Checks at compile time which ordering layer a type gets: its own Layer if it states one,
 * otherwise the one from the nearest base class, otherwise Basic. Small structs build the
 * inheritance chains, and a few run-time checks confirm that SystemType carries the same answer.
 */
#include "frame/ordering_layer_type.hpp"

#include <gtest/gtest.h>

#include "frame/command_reactive_listener.hpp"
#include "frame/postprocess_actions_system.hpp"
#include "frame/system_type.hpp"

namespace {

using Core::OrderingLayerOf;
using Core::OrderingLayerType;

struct StatesNothing {};
struct StatesLate {
    static constexpr OrderingLayerType Layer = OrderingLayerType::Late;
};
struct InheritsLate : StatesLate {};
struct InheritsThroughTwo : InheritsLate {};
// Hides the Late it would inherit, and passes Processing on to types derived from it.
struct OverridesLate : InheritsLate {
    static constexpr OrderingLayerType Layer = OrderingLayerType::Processing;
};
struct FinalInheritsLate final : StatesLate {};
struct InheritsFromOverride : OverridesLate {};

// States no Layer itself, so the Postprocessing expected below comes through
// Core::CommandReactiveListener.
class CommandListener : public Core::CommandReactiveListener {
protected:
    void Execute(std::vector<CommandEntity*>&) override {}
};
class LateCommandListener : public CommandListener {
public:
    static constexpr OrderingLayerType Layer = OrderingLayerType::Late;
};

TEST(OrderingLayerTypeTest, ALayerIsOwnOrInheritedFromTheNearestBaseThatStatesOne) {
    // Nothing stated anywhere in the chain falls back to Basic rather than failing to compile.
    static_assert(OrderingLayerOf<StatesNothing>() == OrderingLayerType::Basic);
    static_assert(OrderingLayerOf<StatesLate>() == OrderingLayerType::Late);
    static_assert(OrderingLayerOf<InheritsLate>() == OrderingLayerType::Late);
    static_assert(OrderingLayerOf<InheritsThroughTwo>() == OrderingLayerType::Late);
    static_assert(OrderingLayerOf<OverridesLate>() == OrderingLayerType::Processing);
    static_assert(OrderingLayerOf<InheritsFromOverride>() == OrderingLayerType::Processing);
    static_assert(OrderingLayerOf<FinalInheritsLate>() == OrderingLayerType::Late);
    static_assert(OrderingLayerOf<CommandListener>() == OrderingLayerType::Postprocessing);
    static_assert(OrderingLayerOf<LateCommandListener>() == OrderingLayerType::Late);
    static_assert(OrderingLayerOf<Common::PostprocessActionsSystem>() == OrderingLayerType::Late);

    EXPECT_EQ(Core::SystemType::Of<CommandListener>().layer, OrderingLayerType::Postprocessing);
    EXPECT_EQ(Core::SystemType::Of<StatesNothing>().layer, OrderingLayerType::Basic);
    // Pins the number as well as the name, so renumbering Late fails here.
    EXPECT_EQ(static_cast<int>(OrderingLayerType::Late), 3);
}

}  // namespace
