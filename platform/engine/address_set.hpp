#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// A set of addresses that is filled and then asked about. An open-addressing table at least
/// twice the size of the set: asking costs the same however many addresses it holds, and reads
/// nothing at the address asked about. Null is never a member.
template <class T>
class AddressSet {
public:
    /// Room for `count` addresses without growing.
    explicit AddressSet(std::size_t count = 0) { Resize(std::bit_ceil(count * 2 + 2)); }

    void Insert(const T* address) {
        if (address == nullptr || Contains(address)) {
            return;
        }
        if ((size_ + 1) * 2 > table_.size()) {
            std::vector<const T*> old = std::move(table_);
            Resize(old.size() * 2);
            for (const T* kept : old) {
                if (kept != nullptr) {
                    Place(kept);
                }
            }
        }
        Place(address);
        ++size_;
    }

    bool Contains(const T* address) const {
        if (address == nullptr) {
            return false;
        }
        for (std::size_t at = Start(address);; at = (at + 1) & mask_) {
            if (table_[at] == address) {
                return true;
            }
            if (table_[at] == nullptr) {
                return false;
            }
        }
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

private:
    void Resize(std::size_t capacity) {
        table_.assign(capacity, nullptr);
        mask_ = capacity - 1;
    }

    std::size_t Start(const T* address) const {
        // Fibonacci mixing: the low bits of aligned heap addresses are all alike.
        const auto mixed = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(address)) *
                           0x9e3779b97f4a7c15ULL;
        return static_cast<std::size_t>(mixed >> 32) & mask_;
    }

    void Place(const T* address) {
        std::size_t at = Start(address);
        while (table_[at] != nullptr) {
            at = (at + 1) & mask_;
        }
        table_[at] = address;
    }

    std::vector<const T*> table_;
    std::size_t mask_ = 0;
    std::size_t size_ = 0;
};

}  // namespace engine
