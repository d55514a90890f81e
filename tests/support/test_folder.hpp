#pragma once

#include <unistd.h>

#include <algorithm>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace tavern::testing {

// The name of the running test's own folder: `prefix`, its suite and name, and the process id.
// ctest runs the tests side by side and other checkouts run them at the same time; a
// parameterised test's names hold a '/' ("Seats/GuestSeatTest", "Name/0"), which would make a
// folder inside one that the test's removal leaves behind.
inline std::string TestFolderName(std::string_view prefix) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(prefix) + info->test_suite_name() + "_" + info->name() + "_" +
                       std::to_string(::getpid());
    std::replace(name.begin(), name.end(), '/', '_');
    std::replace(name.begin(), name.end(), '\\', '_');
    return name;
}

}  // namespace tavern::testing
