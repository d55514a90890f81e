#include "platform/ecs/pending_flag_block.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

// A list takes the value along; the owner's writes then reach the list. A copy is a flag of its
// own, and a second list reads the first one's cell.
TEST(PendingFlagTest, AListReadsTheOwnersValueAndCopiesAreTheirOwn) {
    ecs::PendingFlag flag(true);
    ecs::PendingFlagBlock first;
    ecs::PendingFlagBlock second;
    const bool* cell = first.Add(&flag);
    EXPECT_TRUE(*cell);
    flag.Set(false);
    EXPECT_FALSE(*cell);
    EXPECT_EQ(second.Add(&flag), cell);

    ecs::PendingFlag copy(flag);
    copy.Set(true);
    EXPECT_FALSE(flag.value());
    EXPECT_FALSE(*cell);
    EXPECT_NE(first.Add(&copy), cell);
    flag = copy;
    EXPECT_TRUE(*cell);
}

// Owner and lists share the cell: whichever goes first, the others still use it, and a flag
// whose owner is gone reads as clear.
TEST(PendingFlagTest, TheCellOutlivesWhicheverOfOwnerAndListsGoesFirst) {
    auto first = std::make_unique<ecs::PendingFlagBlock>();
    auto second = std::make_unique<ecs::PendingFlagBlock>();
    auto flag = std::make_unique<ecs::PendingFlag>(false);
    first->Add(flag.get());
    const bool* cell = second->Add(flag.get());
    first.reset();
    flag->Set(true);
    EXPECT_TRUE(*cell);
    flag.reset();
    EXPECT_FALSE(*cell);

    ecs::PendingFlag owner(false);
    second->Add(&owner);
    second.reset();
    owner.Set(true);
    EXPECT_TRUE(owner.value());
}

// From every start, across word and chunk edges: the next entry whose own flag is set, or that
// has no flag, or whose flag another list holds (then always looked at); also once the owners
// changed their flags.
TEST(PendingFlagBlockTest, NextSetFindsTheNextEntryThatMayHaveWork) {
    constexpr std::size_t kCount = 150;
    const std::set<std::size_t> noFlag = {9, 100};
    const std::set<std::size_t> heldElsewhere = {120};
    ecs::PendingFlagBlock other;
    ecs::PendingFlagBlock block;
    std::vector<std::unique_ptr<ecs::PendingFlag>> flags(kCount);
    for (std::size_t i = 0; i < kCount; ++i) {
        if (noFlag.contains(i)) {
            block.Add(nullptr);
            continue;
        }
        flags[i] = std::make_unique<ecs::PendingFlag>(false);
        if (heldElsewhere.contains(i)) {
            other.Add(flags[i].get());
        }
        block.Add(flags[i].get());
    }
    ASSERT_EQ(block.size(), kCount);

    for (const std::set<std::size_t>& set :
         {std::set<std::size_t>{}, std::set<std::size_t>{0, 7, 8, 63, 64, 65, 127, 128, 149},
          std::set<std::size_t>{1, 56, 71}}) {
        for (std::size_t i = 0; i < kCount; ++i) {
            if (flags[i] != nullptr) {
                flags[i]->Set(set.contains(i));
            }
        }
        for (std::size_t from = 0; from <= kCount; ++from) {
            std::size_t expected = kCount;
            for (std::size_t i = from; i < kCount; ++i) {
                if (set.contains(i) || noFlag.contains(i) || heldElsewhere.contains(i)) {
                    expected = i;
                    break;
                }
            }
            EXPECT_EQ(block.NextSet(from), expected) << "from " << from;
        }
    }
}

}  // namespace
