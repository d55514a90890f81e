#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "probe_tasks.hpp"

namespace graph_test {
namespace {

// A tick asks a task only whether it is ready; that must follow the first initialise's
// outcome, whatever way it failed, and keep it through later initialise calls.
TEST(TaskTest, IsReadyOnlyAfterAnInitialiseWithoutError) {
    struct Case {
        const char* name;
        std::string initError;
        bool injectorThrows;
        bool ready;
    };
    const Case cases[] = {
        {"initialised", "", false, true},
        {"initialise returned an error", "No Foo component found", false, false},
        {"injection threw", "", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal journal;
        journal.flags["go"] = true;
        SetJournal(&journal);
        FlagSet condition;
        condition.Flag = "go";
        condition.InitError = c.initError;
        const graph::Injector injector = [&c](graph::Task&) {
            if (c.injectorThrows) {
                throw std::runtime_error("No binding for Contexts");
            }
        };
        EXPECT_FALSE(condition.isReady());
        EXPECT_THROW(condition.Check(), std::logic_error);

        EXPECT_EQ(condition.Initialise(injector).has_value(), !c.ready);
        EXPECT_EQ(condition.isReady(), c.ready);
        EXPECT_EQ(condition.Check(), c.ready);

        // A second initialise changes nothing, even with an injector that would now succeed.
        EXPECT_EQ(condition.Initialise({}).has_value(), !c.ready);
        EXPECT_EQ(condition.isReady(), c.ready);
        EXPECT_EQ(condition.Check(), c.ready);
        SetJournal(nullptr);
    }
}

}  // namespace
}  // namespace graph_test
