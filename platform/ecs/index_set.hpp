#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace ecs {

// A sorted set of component slot numbers, held inline up to kInline values (the sizes matchers
// use), on the heap beyond. Slot numbers below kBits are also kept as a bit mask, which sorts,
// compares and hashes such a set in a few instructions. Reads like a const std::vector<int>:
// iteration, size, indexing, and equality with a vector.
class IndexSet {
public:
    static constexpr std::size_t kInline = 8;
    static constexpr int kBits = 128;

    using value_type = int;
    using const_iterator = const int*;
    using iterator = const int*;
    using size_type = std::size_t;

    IndexSet() = default;
    IndexSet(std::initializer_list<int> values) { Assign(std::span<const int>(values)); }
    explicit IndexSet(std::span<const int> values) { Assign(values); }
    IndexSet(const IndexSet& other) { CopyFrom(other); }
    IndexSet& operator=(const IndexSet& other) {
        if (this != &other) {
            CopyFrom(other);
        }
        return *this;
    }
    ~IndexSet() {
        if (data_ != inline_) {
            delete[] data_;
        }
    }

    // Sorted, without duplicates.
    void Assign(std::span<const int> values) {
        std::uint64_t bits[2] = {0, 0};
        bool masked = true;
        for (int value : values) {
            masked = Mark(bits, value) && masked;
        }
        if (masked) {
            FromBits(bits);
            return;
        }
        int* out = Reserve(values.size());
        Copy(values.data(), values.size(), out);
        SortUnique(values.size());
    }

    // The set of the slots whose bits are set.
    static IndexSet OfBits(const std::uint64_t (&bits)[2]) {
        IndexSet result;
        result.FromBits(bits);
        return result;
    }

    // The union of sets.
    static IndexSet Union(std::initializer_list<const IndexSet*> sets) {
        IndexSet result;
        std::uint64_t bits[2] = {0, 0};
        bool masked = true;
        std::size_t total = 0;
        for (const IndexSet* set : sets) {
            masked = masked && set->masked_;
            bits[0] |= set->bits_[0];
            bits[1] |= set->bits_[1];
            total += set->size();
        }
        if (masked) {
            result.FromBits(bits);
            return result;
        }
        int* out = result.Reserve(total);
        for (const IndexSet* set : sets) {
            out = Copy(set->data(), set->size(), out);
        }
        result.SortUnique(total);
        return result;
    }

    const int* data() const { return data_; }
    const_iterator begin() const { return data_; }
    const_iterator end() const { return data_ + size_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    int operator[](std::size_t at) const { return data_[at]; }
    operator std::span<const int>() const { return {data_, size_}; }
    std::vector<int> ToVector() const { return {begin(), end()}; }

    std::size_t Hash() const {
        if (masked_) {
            return static_cast<std::size_t>((bits_[0] * 0x9e3779b97f4a7c15ULL) ^
                                            (bits_[1] * 0xc2b2ae3d27d4eb4fULL));
        }
        std::size_t seed = size_;
        for (int value : *this) {
            seed = seed * 0x100000001b3ULL ^ static_cast<std::size_t>(value);
        }
        return seed;
    }

    friend bool operator==(const IndexSet& a, const IndexSet& b) {
        if (a.size_ != b.size_ || a.masked_ != b.masked_) {
            return false;
        }
        if (a.masked_) {
            return a.bits_[0] == b.bits_[0] && a.bits_[1] == b.bits_[1];
        }
        for (std::uint32_t i = 0; i < a.size_; ++i) {
            if (a.data_[i] != b.data_[i]) {
                return false;
            }
        }
        return true;
    }
    friend bool operator==(const IndexSet& a, const std::vector<int>& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
    }

private:
    // Sets value's bit; false when the value has none.
    static bool Mark(std::uint64_t (&bits)[2], int value) {
        if (static_cast<unsigned>(value) >= static_cast<unsigned>(kBits)) {
            return false;
        }
        bits[value >> 6] |= std::uint64_t{1} << (value & 63);
        return true;
    }

    void FromBits(const std::uint64_t (&bits)[2]) {
        // Counted bit by bit: std::popcount is a library call without a popcnt target.
        std::size_t count = 0;
        for (std::uint64_t word : bits) {
            for (; word != 0; word &= word - 1) {
                ++count;
            }
        }
        int* out = Reserve(count);
        for (int word = 0; word < 2; ++word) {
            for (std::uint64_t rest = bits[word]; rest != 0; rest &= rest - 1) {
                *out++ = word * 64 + std::countr_zero(rest);
            }
        }
        size_ = static_cast<std::uint32_t>(count);
        bits_[0] = bits[0];
        bits_[1] = bits[1];
        masked_ = true;
    }

    // A plain loop: a library copy calls memmove, which costs more than a handful of values.
    static int* Copy(const int* from, std::size_t count, int* to) {
        for (std::size_t i = 0; i < count; ++i) {
            to[i] = from[i];
        }
        return to + count;
    }

    // Sorts and dedups the first count values of data_; for sets with a value past the mask.
    void SortUnique(std::size_t count) {
        std::sort(data_, data_ + count);
        size_ = static_cast<std::uint32_t>(std::unique(data_, data_ + count) - data_);
        bits_[0] = 0;
        bits_[1] = 0;
        masked_ = false;
    }

    // Room for count values, the old ones dropped.
    int* Reserve(std::size_t count) {
        if (data_ != inline_) {
            delete[] data_;
            data_ = inline_;
        }
        if (count > kInline) {
            data_ = new int[count];
        }
        return data_;
    }
    void CopyFrom(const IndexSet& other) {
        Copy(other.data_, other.size_, Reserve(other.size_));
        size_ = other.size_;
        bits_[0] = other.bits_[0];
        bits_[1] = other.bits_[1];
        masked_ = other.masked_;
    }

    std::uint32_t size_ = 0;
    bool masked_ = true;  // every value is below kBits and has its bit in bits_
    std::uint64_t bits_[2] = {0, 0};
    int inline_[kInline];  // the first size_ are set while data_ points here
    int* data_ = inline_;  // inline_, or a heap block past kInline values
};

}  // namespace ecs
