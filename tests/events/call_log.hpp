#pragma once

#include <string>
#include <utility>
#include <vector>

// What the listeners of a test were told, in call order.
class CallLog {
public:
    void Hit(std::string call) { calls_.push_back(std::move(call)); }
    // The calls so far; the log starts again empty.
    std::vector<std::string> Take() { return std::exchange(calls_, {}); }

private:
    std::vector<std::string> calls_;
};
