#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

namespace ecs {

// Insertion-ordered set with O(1) insert, erase and contains, and no allocation per insert.
// Members sit in a dense array in insertion order; an open-addressing table (linear probing)
// maps each value to its place. Erase takes the value out of the table at once (shifting back
// the entries behind it, so the table never holds tombstones) and leaves a hole in the dense
// array that a later insert closes, renumbering the moved members in place; erasing while
// iterating is safe, inserting while iterating is not.
//
// With `kAppendable`, `append_new` adds a value its caller knows is no member without touching
// the table, which catches up when a lookup next needs it (a collector's set, only filled, read
// in order and cleared, never hashes); the plain set skips that check on every lookup.
template <class T, class Hash = std::hash<T>, bool kAppendable = false>
class OrderedSet {
    // Pointer members mark their tombstones with nullptr (so nullptr is never a member); other
    // types carry a flag.
    static constexpr bool kNullMarksDead = std::is_pointer_v<T>;
    struct FlaggedSlot {
        T value;
        bool alive;
    };
    using Slot = std::conditional_t<kNullMarksDead, T, FlaggedSlot>;

    static bool Alive(const Slot& slot) {
        if constexpr (kNullMarksDead) {
            return slot != nullptr;
        } else {
            return slot.alive;
        }
    }
    static const T& Value(const Slot& slot) {
        if constexpr (kNullMarksDead) {
            return slot;
        } else {
            return slot.value;
        }
    }
    static void Kill(Slot& slot) {
        if constexpr (kNullMarksDead) {
            slot = nullptr;
        } else {
            slot.alive = false;
        }
    }
    static Slot Make(const T& value) {
        if constexpr (kNullMarksDead) {
            return value;
        } else {
            return FlaggedSlot{value, true};
        }
    }

public:
    using value_type = T;

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;
        const_iterator(const Slot* at, const Slot* end) : at_(at), end_(end) { SkipDead(); }

        reference operator*() const { return Value(*at_); }
        pointer operator->() const { return &Value(*at_); }
        const_iterator& operator++() {
            ++at_;
            SkipDead();
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator old = *this;
            ++*this;
            return old;
        }
        bool operator==(const const_iterator& other) const { return at_ == other.at_; }

    private:
        void SkipDead() {
            while (at_ != end_ && !Alive(*at_)) {
                ++at_;
            }
        }
        const Slot* at_ = nullptr;
        const Slot* end_ = nullptr;
    };
    using iterator = const_iterator;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> values) {
        for (const T& value : values) {
            insert(value);
        }
    }

    // Returns false when the value was already present (its position is kept).
    bool insert(const T& value) {
        if constexpr (kNullMarksDead) {
            if (value == nullptr) {
                return false;
            }
        }
        CatchUp();
        std::size_t at = 0;
        if (!table_.empty()) {
            const std::size_t mask = table_.size() - 1;
            for (at = Start(value); table_[at] != kEmpty; at = (at + 1) & mask) {
                if (Value(slots_[table_[at] - 1]) == value) {
                    return false;
                }
            }
        }
        const bool compact = dead_ >= 16 && dead_ * 2 > slots_.size();
        const bool grow = (slots_.size() + 1 - (compact ? dead_ : 0)) * 2 > table_.size();
        if (compact) {
            Compact();
        }
        if (grow) {
            Rehash(std::max<std::size_t>(16, table_.size() * 2));
        }
        if (compact || grow) {
            at = FreeEntry(value);
        }
        table_[at] = static_cast<std::uint32_t>(slots_.size()) + 1;
        slots_.push_back(Make(value));
        ++size_;
        return true;
    }

    // Appends a value the caller knows is no member (an owner that tracks membership itself).
    void append_new(const T& value) requires kAppendable {
        slots_.push_back(Make(value));
        ++size_;
        ++unindexed_;
    }

    // Returns false when the value was not present.
    bool erase(const T& value) {
        const std::size_t at = Find(value);
        if (at == kNotFound) {
            return false;
        }
        Kill(slots_[table_[at] - 1]);
        // Backward shift: every entry behind the freed one that may sit there moves up, so
        // lookups still stop at the first empty entry.
        const std::size_t mask = table_.size() - 1;
        std::size_t hole = at;
        for (std::size_t next = (at + 1) & mask; table_[next] != kEmpty; next = (next + 1) & mask) {
            const std::size_t home = Start(Value(slots_[table_[next] - 1]));
            if (((next - home) & mask) >= ((next - hole) & mask)) {
                table_[hole] = table_[next];
                hole = next;
            }
        }
        table_[hole] = kEmpty;
        ++dead_;
        --size_;
        return true;
    }

    bool contains(const T& value) const { return Find(value) != kNotFound; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    void clear() {
        if (slots_.empty()) {
            return;  // nothing was placed since the table was last emptied
        }
        slots_.clear();
        std::fill(table_.begin(), table_.end(), kEmpty);
        dead_ = 0;
        size_ = 0;
        unindexed_ = 0;
    }

    void reserve(std::size_t count) {
        slots_.reserve(count);
        if (count * 2 > table_.size()) {
            Rehash(std::bit_ceil(count * 2));
        }
    }

    // The oldest member; the set must not be empty.
    const T& front() const { return *begin(); }

    const_iterator begin() const {
        return const_iterator(slots_.data(), slots_.data() + slots_.size());
    }
    const_iterator end() const {
        const Slot* last = slots_.data() + slots_.size();
        return const_iterator(last, last);
    }

    std::vector<T> ToVector() const { return std::vector<T>(begin(), end()); }

    // Same members in the same order.
    friend bool operator==(const OrderedSet& a, const OrderedSet& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
    }

private:
    // Table entries: 0 empty, else the member's place + 1.
    static constexpr std::uint32_t kEmpty = 0;
    static constexpr std::size_t kNotFound = SIZE_MAX;

    std::size_t Start(const T& value) const {
        // Fibonacci hashing (the top bits of the product), so identity hashes of aligned
        // pointers spread over the table.
        const std::uint64_t mixed =
            static_cast<std::uint64_t>(Hash{}(value)) * 0x9e3779b97f4a7c15ULL;
        return static_cast<std::size_t>(mixed >> shift_);
    }

    // Enters the values appended without lookup into the table.
    void CatchUp() const {
        if constexpr (kAppendable) {
            if (unindexed_ != 0) [[unlikely]] {
                CatchUpAppended();
            }
        }
    }
    [[gnu::noinline]] void CatchUpAppended() const {
        const std::size_t live = slots_.size() - dead_;
        if (live * 2 > table_.size()) {
            Rehash(std::max<std::size_t>(16, std::bit_ceil(live * 2)));
            return;
        }
        for (std::size_t i = slots_.size() - unindexed_; i < slots_.size(); ++i) {
            table_[FreeEntry(Value(slots_[i]))] = static_cast<std::uint32_t>(i) + 1;
        }
        unindexed_ = 0;
    }

    std::size_t Find(const T& value) const {
        CatchUp();
        if (table_.empty()) {
            return kNotFound;
        }
        const std::size_t mask = table_.size() - 1;
        for (std::size_t at = Start(value);; at = (at + 1) & mask) {
            const std::uint32_t entry = table_[at];
            if (entry == kEmpty) {
                return kNotFound;
            }
            if (Value(slots_[entry - 1]) == value) {
                return at;
            }
        }
    }

    // The first empty entry on value's probe path.
    std::size_t FreeEntry(const T& value) const {
        const std::size_t mask = table_.size() - 1;
        std::size_t at = Start(value);
        while (table_[at] != kEmpty) {
            at = (at + 1) & mask;
        }
        return at;
    }

    void Rehash(std::size_t capacity) const {
        unindexed_ = 0;
        table_.assign(capacity, kEmpty);
        shift_ = 64 - std::countr_zero(capacity);
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            if (Alive(slots_[i])) {
                table_[FreeEntry(Value(slots_[i]))] = static_cast<std::uint32_t>(i) + 1;
            }
        }
    }

    // Closes the holes in the dense array; each moved member's table entry is renumbered where
    // it stands, so the table is not rebuilt.
    void Compact() {
        const std::size_t mask = table_.size() - 1;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            if (!Alive(slots_[i])) {
                continue;
            }
            if (i != kept) {
                std::size_t at = Start(Value(slots_[i]));
                while (table_[at] != i + 1) {
                    at = (at + 1) & mask;
                }
                table_[at] = static_cast<std::uint32_t>(kept) + 1;
                slots_[kept] = std::move(slots_[i]);
            }
            ++kept;
        }
        slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(kept), slots_.end());
        dead_ = 0;
    }

    std::vector<Slot> slots_;
    // The lookup side: caught up lazily (by const lookups too) after values were appended.
    mutable std::vector<std::uint32_t> table_;
    mutable std::size_t unindexed_ = 0;  // the newest slots not yet in the table
    std::size_t dead_ = 0;
    std::size_t size_ = 0;
    mutable int shift_ = 63;  // 64 - log2(table size)
};

}  // namespace ecs
