#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <typeinfo>
#include <vector>

namespace ecs {

// Type-erased owner of an arena, so a context can keep arenas of different record classes.
class ArenaBase {
public:
    virtual ~ArenaBase() = default;
    virtual const std::type_info& type() const = 0;
};

// Hands out default-constructed objects from growing chunks and frees them all at once when it
// goes. Objects made one after another sit next to each other, which keeps iteration over
// entities and their records cache-friendly.
template <class T>
class Arena final : public ArenaBase {
public:
    const std::type_info& type() const override { return typeid(T); }

    // count contiguous objects.
    T* New(std::size_t count = 1) {
        if (used_ + count > capacity_) {
            capacity_ = std::max(
                count, std::min<std::size_t>(std::max<std::size_t>(capacity_ * 2, 64), 4096));
            chunks_.push_back(std::make_unique<T[]>(capacity_));
            used_ = 0;
        }
        T* object = chunks_.back().get() + used_;
        used_ += count;
        return object;
    }

private:
    std::vector<std::unique_ptr<T[]>> chunks_;
    std::size_t used_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace ecs
