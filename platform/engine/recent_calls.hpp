#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// The most recent calls a stand-in component received, oldest first, for tests and tools to
/// read. Bounded, so that a component called every frame of a long run does not grow without
/// end: past `capacity` the oldest entries go.
template <class T>
class RecentCalls {
public:
    // Small and held inside the component: components called every frame write here on the
    // hot path, and a record on a heap block of its own would be one more cache line missed
    // per component and frame.
    static constexpr std::size_t capacity = 8;

    /// Keeps `call`, over the oldest once full. Returns the slot it went to, for an owner that
    /// keeps more about some calls beside the ring.
    std::size_t Add(const T& call) {
        std::size_t slot = oldest_;
        if (size_ < capacity) {
            slot = (oldest_ + size_) % capacity;
            ++size_;
        } else {
            oldest_ = static_cast<std::uint8_t>((oldest_ + 1) % capacity);
        }
        calls_[slot] = call;
        return slot;
    }
    std::vector<T> list() const {
        return list([](const T& call, std::size_t) { return call; });
    }
    /// Oldest first, each stored call with its slot made into what `convert` returns.
    template <class Convert>
    auto list(Convert convert) const {
        std::vector<decltype(convert(calls_[0], std::size_t{0}))> ordered;
        ordered.reserve(size_);
        for (std::size_t i = 0; i < size_; ++i) {
            const std::size_t slot = (oldest_ + i) % capacity;
            ordered.push_back(convert(calls_[slot], slot));
        }
        return ordered;
    }
    /// Lets `visit` change each stored call in place, given its slot.
    template <class Visit>
    void Revise(Visit visit) {
        for (std::size_t i = 0; i < size_; ++i) {
            const std::size_t slot = (oldest_ + i) % capacity;
            visit(calls_[slot], slot);
        }
    }
    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }
    const T& back() const { return calls_[(oldest_ + size_ - 1) % capacity]; }
    void Clear() {
        calls_.fill(T{});
        size_ = 0;
        oldest_ = 0;
    }

private:
    // Before the slots, so that the header shares a line with whatever the owner keeps just
    // before the ring.
    std::uint8_t size_ = 0;
    // Once full, a ring: `oldest_` is the slot the next call overwrites.
    std::uint8_t oldest_ = 0;
    std::array<T, capacity> calls_{};
};

}  // namespace engine
