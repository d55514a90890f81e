#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ecs {

// Insertion-ordered set with O(1) insert, erase and contains. Erase leaves a tombstone that a
// later insert compacts, so erasing while iterating is safe; inserting while iterating is not.
template <class T, class Hash = std::hash<T>>
class OrderedSet {
    struct Slot {
        T value;
        bool alive;
    };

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

        reference operator*() const { return at_->value; }
        pointer operator->() const { return &at_->value; }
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
            while (at_ != end_ && !at_->alive) {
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
        auto [it, inserted] = positions_.try_emplace(value, slots_.size());
        if (!inserted) {
            return false;
        }
        if (slots_.size() >= 16 && dead_ * 2 > slots_.size()) {
            Compact();
            it->second = slots_.size();
        }
        slots_.push_back(Slot{value, true});
        return true;
    }

    // Returns false when the value was not present.
    bool erase(const T& value) {
        auto it = positions_.find(value);
        if (it == positions_.end()) {
            return false;
        }
        slots_[it->second].alive = false;
        ++dead_;
        positions_.erase(it);
        return true;
    }

    bool contains(const T& value) const { return positions_.find(value) != positions_.end(); }
    std::size_t size() const { return positions_.size(); }
    bool empty() const { return positions_.empty(); }

    void clear() {
        slots_.clear();
        positions_.clear();
        dead_ = 0;
    }

    void reserve(std::size_t count) {
        slots_.reserve(count);
        positions_.reserve(count);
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
    void Compact() {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            if (slots_[i].alive) {
                positions_[slots_[i].value] = kept;
                if (i != kept) {
                    slots_[kept] = std::move(slots_[i]);
                }
                ++kept;
            }
        }
        slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(kept), slots_.end());
        dead_ = 0;
    }

    std::vector<Slot> slots_;
    std::unordered_map<T, std::size_t, Hash> positions_;
    std::size_t dead_ = 0;
};

}  // namespace ecs
