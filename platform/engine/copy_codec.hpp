#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/field_name.hpp"
#include "platform/engine/object.hpp"

namespace engine {

/// Carries field values from an object onto its copy: the original's `Fields` leaves typed
/// copies of its values here in visit order, and the copy's `Fields` takes them back, with
/// references to objects of the copied subtree mapped onto their copies.
class CopyCodec {
public:
    /// A reference as the original held it: `target` to find its copy by, `field` the same
    /// pointer as the field's own type holds it, handed back unchanged for objects outside.
    struct Reference {
        const Object* target;
        const void* field;
    };

    /// One visited value. A record or a list is followed by the entries of its fields or
    /// items; `end` is the index after them, so a field's siblings are found by stepping.
    struct Entry {
        std::string_view name;
        const void* type;
        void* value;
        void (*destroy)(void*);
        std::size_t end;
        std::size_t items;
        bool taken;
    };

    CopyCodec();
    ~CopyCodec();
    CopyCodec(const CopyCodec&) = delete;
    CopyCodec& operator=(const CopyCodec&) = delete;

    /// A tag that tells value types apart, to catch a `Fields` that visits a field as
    /// different types on the two sides.
    template <class T>
    static const void* TypeOf() {
        static const char tag = 0;
        return &tag;
    }

    /// Keeps a copy of a value, made from `args`.
    template <class V, class T, class... Args>
    void Push(FieldName name, Args&&... args) {
        static_assert(alignof(V) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
        // The entry comes first, so a value that fails to be made or kept is never destroyed
        // nor leaked.
        const std::string_view kept = KeepName(name);
        Entry& entry = NewEntry();
        entry = {kept, TypeOf<T>(), nullptr, nullptr, count_, 0, false};
        entry.value = ::new (Allocate(sizeof(V), alignof(V))) V(std::forward<Args>(args)...);
        if constexpr (!std::is_trivially_destructible_v<V>) {
            entry.destroy = [](void* kept) { static_cast<V*>(kept)->~V(); };
            ++owning_;
        }
    }
    /// Starts a record or list; its fields or items are pushed until Close.
    std::size_t Open(FieldName name, const void* type, std::size_t items);
    void Close(std::size_t opened) { entries_[opened].end = count_; }

    std::size_t size() const { return count_; }
    Entry& operator[](std::size_t index) { return entries_[index]; }

    /// Records that references to `original` are to name `copy`.
    void Map(const Object* original, Object* copy) {
        copies_.emplace_back(original, copy);
        sorted_ = false;
    }
    /// The copy of `original`, nullptr when it lies outside the copied subtree. Found by
    /// address only: the original may be gone already.
    Object* CopyOf(const Object* original);

    /// Drops every kept value; the memory stays for the next object.
    void Clear();
    /// Clear, and forgets the objects mapped too: ready for another copy.
    void Reset();

private:
    static constexpr std::size_t kBlockSize = 4096;
    static constexpr std::size_t kInlineSize = 1024;

    void* Allocate(std::size_t size, std::size_t align) {
        const std::size_t at = (used_ + align - 1) & ~(align - 1);
        if (at + size > capacity_) {
            return AllocateMore(size);
        }
        used_ = at + size;
        return base_ + at;
    }
    void* AllocateMore(std::size_t size);
    std::string_view KeepName(FieldName name) {
        // A name built by the visiting `Fields` may be gone once it returns; one that lasts is
        // kept as it is.
        return name.lasting() ? name.view() : KeepBorrowed(name.view());
    }
    std::string_view KeepBorrowed(std::string_view name);

    /// The next entry, counted; its fields are left to be set.
    Entry& NewEntry() {
        if (count_ == entries_.size()) {
            Grow();
        }
        return entries_[count_++];
    }
    void Grow();

    // The first `count_` entries are this object's; the rest are room kept from earlier ones.
    std::vector<Entry> entries_;
    std::size_t count_ = 0;
    // How many of them hold a value to destroy: most objects hold only plain numbers.
    std::size_t owning_ = 0;
    // Values live in blocks kept from object to object, so a copy mostly allocates nothing.
    // The first values of each object go to a buffer of the codec itself.
    alignas(__STDCPP_DEFAULT_NEW_ALIGNMENT__) std::byte inline_[kInlineSize];
    std::vector<std::unique_ptr<std::byte[]>> blocks_;
    std::vector<std::unique_ptr<std::byte[]>> large_;
    std::byte* base_ = inline_;
    std::size_t capacity_ = kInlineSize;
    std::size_t next_ = 0;
    std::size_t used_ = 0;
    // Originals and their copies. A subtree has few objects, so a list scanned (or, when
    // long, sorted on the first look-up) beats a hash map that allocates for each one.
    std::vector<std::pair<const Object*, Object*>> copies_;
    bool sorted_ = true;
};

}  // namespace engine
