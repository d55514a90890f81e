#pragma once

#include <cstddef>
#include <deque>
#include <vector>

namespace engine {

/// The most recent calls a stand-in component received, oldest first, for tests and tools to
/// read. Bounded, so that a component called every frame of a long run does not grow without
/// end: past `capacity` the oldest entries go.
template <class T>
class RecentCalls {
public:
    static constexpr std::size_t capacity = 256;

    void Add(T call) {
        if (calls_.size() == capacity) {
            calls_.pop_front();
        }
        calls_.push_back(std::move(call));
    }
    std::vector<T> list() const { return {calls_.begin(), calls_.end()}; }
    bool empty() const { return calls_.empty(); }
    std::size_t size() const { return calls_.size(); }
    const T& back() const { return calls_.back(); }
    void Clear() { calls_.clear(); }

private:
    std::deque<T> calls_;
};

}  // namespace engine
