/*
 * Pins the tables that describe the Command and Input contexts: slot numbers, names, record types
 * and matchers. The index constant of a component is also its position in the names and types
 * tables, so the three have to stay in step. Input is the empty case, with no slots at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "gen/command.hpp"
#include "gen/input.hpp"

namespace {

TEST(CommandRegistryTest, SlotsFollowTheClassNameOrder) {
    struct Slot {
        int index;
        const char* name;
    };
    // The short names do not run in one alphabetical sequence: UseItem at 22 is followed by
    // ActivateAbility at 23, so sorting by short name alone would give other numbers.
    const Slot slots[] = {
        {0, "AttachServiceWorker"},
        {7, "Player"},
        {10, "Success"},
        {21, "UpgradeWorkersCapacity"},
        {22, "UseItem"},
        {23, "ActivateAbility"},
        {31, "MergePuzzleCard"},
        {33, "TakeObjectiveReward"},
        {34, "SuccessListener"},
    };
    const std::vector<std::string>& names = CommandComponentsLookup::componentNames();
    ASSERT_EQ(names.size(), 35u);
    for (const Slot& slot : slots) {
        EXPECT_EQ(names.at(static_cast<std::size_t>(slot.index)), slot.name) << slot.index;
    }
    EXPECT_EQ(CommandComponentsLookup::TotalComponents, 35);
    EXPECT_EQ(CommandComponentsLookup::Success, 10);
    EXPECT_EQ(CommandComponentsLookup::UpgradeWorkersCapacity, 21);
    EXPECT_EQ(CommandComponentsLookup::UseItem, 22);
    EXPECT_EQ(CommandComponentsLookup::SuccessListener, 34);
}

TEST(CommandRegistryTest, TypesTableGivesTheRecordClassOfEachSlot) {
    const std::vector<std::type_index>& types = CommandComponentsLookup::componentTypes();
    // Asserted before the lookups below, since operator[] does not check its range.
    ASSERT_EQ(types.size(), 35u);
    EXPECT_EQ(types[CommandComponentsLookup::Success],
              std::type_index(typeid(Core::Components::Command::SuccessComponent)));
    EXPECT_EQ(types[CommandComponentsLookup::UseItem],
              std::type_index(typeid(CoreAbilities::Components::Command::UseItemComponent)));
    EXPECT_EQ(types[CommandComponentsLookup::SuccessListener],
              std::type_index(typeid(SuccessListenerComponent)));
}

TEST(CommandRegistryTest, ContextDescribesItself) {
    CommandContext context;
    EXPECT_EQ(context.name(), "Command");
    EXPECT_EQ(context.totalComponents(), 35);
    EXPECT_EQ(context.contextInfo().componentNames, CommandComponentsLookup::componentNames());
    // Creation indices count up from 0 in each context.
    EXPECT_EQ(context.CreateEntity()->creationIndex(), 0);
    EXPECT_EQ(context.CreateEntity()->creationIndex(), 1);
}

TEST(CommandRegistryTest, MatcherIsTheSameObjectOnEveryCall) {
    const ecs::Matcher& success = CommandMatcher::Success();
    EXPECT_EQ(&success, &CommandMatcher::Success());
    EXPECT_EQ(success.allOfIndices(), std::vector<int>{CommandComponentsLookup::Success});
    // Compares addresses: the matcher points at the shared names table and has no copy of its own.
    EXPECT_EQ(success.componentNames, &CommandComponentsLookup::componentNames());
    EXPECT_EQ(success.ToString(), "AllOf(Success)");
}

TEST(CommandRegistryTest, MatcherBuildersForwardUnchanged) {
    const ecs::Matcher byIndices =
        CommandMatcher::AllOf({CommandComponentsLookup::Player, CommandComponentsLookup::Success});
    const ecs::Matcher byMatchers =
        CommandMatcher::AllOf({CommandMatcher::Success(), CommandMatcher::Player()});
    // Equal although one lists Player then Success and the other the reverse, so the order of the
    // arguments does not matter.
    EXPECT_EQ(byIndices, byMatchers);
    EXPECT_TRUE(byIndices.noneOfIndices().empty());
    const std::vector<int> any{CommandComponentsLookup::PlayLevel};
    // The span overload puts the indices into the any-of set.
    EXPECT_EQ(CommandMatcher::AnyOf(std::span<const int>(any)).anyOfIndices(), any);
}

TEST(InputRegistryTest, InputContextHasNoSlots) {
    EXPECT_EQ(InputComponentsLookup::TotalComponents, 0);
    EXPECT_TRUE(InputComponentsLookup::componentNames().empty());
    EXPECT_TRUE(InputComponentsLookup::componentTypes().empty());
    InputContext context;
    EXPECT_EQ(context.name(), "Input");
    EXPECT_EQ(context.totalComponents(), 0);
    EXPECT_EQ(context.CreateEntity()->creationIndex(), 0);
    // Naming the list type says that the empty list is one of indices. A matcher without indices
    // is accepted and stays empty.
    EXPECT_TRUE(InputMatcher::AllOf(std::initializer_list<int>{}).allOfIndices().empty());
}

}  // namespace
