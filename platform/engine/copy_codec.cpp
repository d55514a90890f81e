/*
 * Stores the visited values of one object as a flat list of entries, with the values and borrowed
 * names in reusable memory blocks, and looks up the copies of mapped objects. Clear runs between
 * objects and keeps the mappings; Reset ends the whole copy.
 */
#include "platform/engine/copy_codec.hpp"

#include <algorithm>
#include <cstring>

namespace engine {

CopyCodec::CopyCodec() {
    // Enough for the fields of most components, so copying one seldom grows the list.
    entries_.resize(32);
    copies_.reserve(16);
}

CopyCodec::~CopyCodec() {
    Clear();
}

std::size_t CopyCodec::Open(FieldName name, const void* type, std::size_t items) {
    const std::string_view kept = KeepName(name);
    Entry& entry = NewEntry();
    // `count_` already includes this entry, so a record opened at index 4 starts with end 5, right
    // for an empty one until Close moves it. The index is returned because growing the list moves
    // its entries.
    entry = {kept, type, nullptr, nullptr, count_, items, false};
    return count_ - 1;
}

void CopyCodec::Grow() {
    entries_.resize(std::max<std::size_t>(32, entries_.size() * 2));
}

Object* CopyCodec::CopyOf(const Object* original) {
    // Most copied subtrees hold a handful of objects; a plain scan is cheapest for them.
    constexpr std::size_t kScanned = 16;
    if (copies_.size() <= kScanned) {
        for (const auto& [from, to] : copies_) {
            if (from == original) {
                return to;
            }
        }
        return nullptr;
    }
    // Map clears the flag, so the list is sorted again only when a long one is searched after new
    // mappings.
    if (!sorted_) {
        std::sort(copies_.begin(), copies_.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        sorted_ = true;
    }
    const auto found =
        std::lower_bound(copies_.begin(), copies_.end(), original,
                         [](const auto& entry, const Object* key) { return entry.first < key; });
    return found != copies_.end() && found->first == original ? found->second : nullptr;
}

void CopyCodec::Clear() {
    // Newest first, stopping once no owned value is left: with 10 entries and one owner at index
    // 7, only 9, 8 and 7 are looked at.
    for (std::size_t i = count_; owning_ != 0 && i-- > 0;) {
        if (entries_[i].destroy != nullptr) {
            entries_[i].destroy(entries_[i].value);
            --owning_;
        }
    }
    owning_ = 0;
    count_ = 0;
    large_.clear();
    base_ = inline_;
    capacity_ = kInlineSize;
    next_ = 0;
    used_ = 0;
}

void CopyCodec::Reset() {
    Clear();
    copies_.clear();
    sorted_ = true;
}

void* CopyCodec::AllocateMore(std::size_t size) {
    // An oversized value gets memory of its own and leaves the current block in place, so later
    // small values go on filling it.
    if (size > kBlockSize) {
        large_.emplace_back(new std::byte[size]);
        return large_.back().get();
    }
    if (next_ == blocks_.size()) {
        blocks_.emplace_back(new std::byte[kBlockSize]);
    }
    base_ = blocks_[next_++].get();
    capacity_ = kBlockSize;
    used_ = size;
    return base_;
}

std::string_view CopyCodec::KeepBorrowed(std::string_view name) {
    if (name.empty()) {
        return {};
    }
    auto* kept = static_cast<char*>(Allocate(name.size(), 1));
    std::memcpy(kept, name.data(), name.size());
    return {kept, name.size()};
}

}  // namespace engine
