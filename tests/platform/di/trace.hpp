#pragma once

#include <string>
#include <vector>

namespace di_test {

// Records construction and destruction, bound into containers as an instance so that it
// outlives them and the tests can read the order of events.
struct Trace {
    std::vector<std::string> events;
    void Add(std::string event) { events.push_back(std::move(event)); }
};

}  // namespace di_test
