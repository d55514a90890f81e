#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

/// The most recent calls a stand-in component received, oldest first, for tests and tools to
/// read. Bounded, so that a component called every frame of a long run does not grow without
/// end: past `capacity` the oldest entries go.
template <class T>
class RecentCalls {
public:
    // Small and reused in place: components called every frame write here on the hot path,
    // and a long record of every animator would not stay in the cache between frames.
    static constexpr std::size_t capacity = 8;

    void Add(T call) {
        if (calls_.size() < capacity) {
            if (calls_.empty()) {
                calls_.reserve(capacity);
            }
            calls_.push_back(std::move(call));
            return;
        }
        calls_[oldest_] = std::move(call);
        oldest_ = (oldest_ + 1) % capacity;
    }
    std::vector<T> list() const {
        std::vector<T> ordered;
        ordered.reserve(calls_.size());
        ordered.insert(ordered.end(), calls_.begin() + static_cast<std::ptrdiff_t>(oldest_),
                       calls_.end());
        ordered.insert(ordered.end(), calls_.begin(),
                       calls_.begin() + static_cast<std::ptrdiff_t>(oldest_));
        return ordered;
    }
    bool empty() const { return calls_.empty(); }
    std::size_t size() const { return calls_.size(); }
    const T& back() const { return calls_[(oldest_ + calls_.size() - 1) % calls_.size()]; }
    void Clear() {
        calls_.clear();
        oldest_ = 0;
    }

private:
    // Once full, a ring: `oldest_` is the slot the next call overwrites.
    std::vector<T> calls_;
    std::size_t oldest_ = 0;
};

}  // namespace engine
