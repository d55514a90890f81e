#pragma once

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

/// A sequence whose first `N` elements live inside its owner and any further ones on the heap:
/// for the few items an object reads every frame, which then share the object's cache lines
/// instead of sitting on a block of their own. Only grows at the end, or is cleared whole.
template <class T, std::size_t N>
class InlineVector {
public:
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    T& operator[](std::size_t i) { return i < N ? inline_[i] : spilled_[i - N]; }
    const T& operator[](std::size_t i) const { return i < N ? inline_[i] : spilled_[i - N]; }
    T& back() { return (*this)[size_ - 1]; }

    T& push_back(T value) {
        if (size_ < N) {
            inline_[size_] = std::move(value);
            return inline_[size_++];
        }
        ++size_;
        return spilled_.emplace_back(std::move(value));
    }
    /// Grows to `count` elements with default ones; never shrinks.
    void grow(std::size_t count) {
        while (size_ < count) {
            push_back(T{});
        }
    }
    void clear() {
        // Inline elements are reset so that none keeps what it held (a name's heap buffer).
        for (std::size_t i = 0; i < size_ && i < N; ++i) {
            inline_[i] = T{};
        }
        spilled_.clear();
        size_ = 0;
    }

private:
    std::size_t size_ = 0;
    std::array<T, N> inline_{};
    std::vector<T> spilled_;
};

}  // namespace engine
