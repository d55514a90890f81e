/*
 * Checks that commands handled in the same batch are judged one at a time, against the state the
 * earlier ones left. A small test system removes the Price of a command's target, so two commands
 * on one target compete for it. The loop runs that system, then a probe that reads the success
 * flags, then the cleanup that removes the commands.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "gen/command.hpp"
#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "platform/di/deps.hpp"
#include "tavern/systems/command/cleanup_commands_system.hpp"
#include "tavern/systems/command/command_system.hpp"
#include "tests/tavern/systems/tavern_frame_fixture.hpp"

namespace {

using Core::SystemType;
using Core::Types::CurrencyNumber;

// A command that takes its target's Price away: the second of two such commands in one batch
// finds the Price gone.
class TakePriceSystem : public Core::Systems::Command::CommandSystem {
public:
    using Inject = di::Deps<Contexts>;
    explicit TakePriceSystem(Contexts& contexts)
        : CommandSystem(contexts, CommandMatcher::UpgradePlacement(), true) {}

    std::vector<double> taken;

protected:
    // Carry dereferences the Price without a test of its own, so this has to hold immediately
    // before each Carry and not just when the batch is collected.
    bool Check(CommandEntity& command) override {
        return command.upgradePlacement()->Target->hasPrice();
    }
    bool Carry(CommandEntity& command) override {
        PlacementEntity& target = *command.upgradePlacement()->Target;
        // The amount is noted before the component is removed, since afterwards there is nothing
        // left to read.
        taken.push_back(target.price()->Amount.Value());
        target.RemovePrice();
        return true;
    }
};

class CommandSystemTest : public tavern::testing::TavernFrameFixture {
protected:
    CommandSystemTest() {
        container.Bind<TakePriceSystem>().AsSingle().ViewableAs<ecs::ISystem>();
        // The probe has to sit between the two systems: earlier there are no results yet, later
        // the commands are gone.
        StartLoop({SystemType::Of<TakePriceSystem>(), SystemType::Of<tavern::testing::LateProbe>(),
                   SystemType::Of<Core::Systems::Command::CleanupCommandsSystem>()});
        // One frame passes before a test creates anything, so its commands fall into a frame of
        // their own.
        Frames(1);
    }

    CommandEntity& Take(PlacementEntity& target, PlayerEntity& by) {
        CommandEntity& command = *contexts.command().CreateEntity();
        command.AddPlayer(&by);
        command.AddUpgradePlacement(&target, false);
        return command;
    }
};

TEST_F(CommandSystemTest, EachCommandIsCheckedAgainWhenItsTurnComes) {
    PlayerEntity& player = *contexts.player().CreateEntity();
    PlacementEntity& placement = *contexts.placement().CreateEntity();
    placement.AddPrice(CurrencyNumber(30), nullptr);
    PlacementEntity& other = *contexts.placement().CreateEntity();
    other.AddPrice(CurrencyNumber(40), nullptr);

    // All three pass the batch filter; the second finds the Price the first took.
    CommandEntity& first = Take(placement, player);
    CommandEntity& second = Take(placement, player);
    CommandEntity& third = Take(other, player);
    std::vector<bool> succeeded;
    // The flags are copied out during the frame, because the cleanup ends the commands before
    // Frames returns and the references must not be used after that.
    lateProbe.action = [&] {
        succeeded = {first.isSuccess(), second.isSuccess(), third.isSuccess()};
    };
    Frames(1);

    // 30 appears once although two commands asked for it, and the third command is still carried
    // out after the failed second.
    EXPECT_THAT(container.Resolve<TakePriceSystem>().taken, ::testing::ElementsAre(30, 40));
    EXPECT_THAT(succeeded, ::testing::ElementsAre(true, false, true));
    EXPECT_EQ(contexts.command().count(), 0U);
}

}  // namespace
