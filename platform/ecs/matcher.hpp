#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/ecs/index_set.hpp"

namespace ecs {

class Entity;

// Selects entities by component slots: all of, any of and none of three index sets. Two
// matchers with the same sets are equal (and share one group), whatever names they print with.
//
// While every slot is below IndexSet::kBits (the case for every context of the game), a matcher
// is its three bit masks: building, hashing and comparing one, as a group lookup does, costs a
// few instructions. The sorted slot lists are worked out from the masks the first time they are
// read (a group reads its matcher's lists when it is made, so Matches on a change path never
// does); a matcher with a larger slot keeps its lists from the start.
class Matcher {
public:
    using MatcherList = std::initializer_list<Matcher>;

    static Matcher AllOf(std::initializer_list<int> indices) {
        return WithPart(kAll, {indices.begin(), indices.size()});
    }
    static Matcher AllOf(std::span<const int> indices) { return WithPart(kAll, indices); }
    static Matcher AllOf(MatcherList matchers);
    static Matcher AnyOf(std::initializer_list<int> indices) {
        return WithPart(kAny, {indices.begin(), indices.size()});
    }
    static Matcher AnyOf(std::span<const int> indices) { return WithPart(kAny, indices); }
    static Matcher AnyOf(MatcherList matchers);

    // A copy that also requires none of the given slots.
    Matcher NoneOf(std::initializer_list<int> indices) const {
        return NoneOf(std::span<const int>(indices.begin(), indices.size()));
    }
    Matcher NoneOf(std::span<const int> indices) const;
    Matcher NoneOf(MatcherList matchers) const;

    bool Matches(const Entity& entity) const;

    // Every slot the matcher names, sorted: the slots whose changes can affect its group.
    const IndexSet& indices() const { return lists().indices(); }
    const IndexSet& allOfIndices() const { return lists().parts[kAll]; }
    const IndexSet& anyOfIndices() const { return lists().parts[kAny]; }
    const IndexSet& noneOfIndices() const { return lists().parts[kNone]; }

    // "AllOf(Price, Level).NoneOf(Destroyed)"; slot numbers when no names are set.
    std::string ToString() const;

    friend bool operator==(const Matcher& a, const Matcher& b) {
        if (a.masked_ != b.masked_) {
            return false;  // a slot past the masks is in one only
        }
        if (a.masked_) {
            for (int part = 0; part < kParts; ++part) {
                if (a.bits_[part][0] != b.bits_[part][0] || a.bits_[part][1] != b.bits_[part][1]) {
                    return false;
                }
            }
            return true;
        }
        for (int part = 0; part < kParts; ++part) {
            if (!(a.lists_->parts[part] == b.lists_->parts[part])) {
                return false;
            }
        }
        return true;
    }
    std::size_t Hash() const { return hash_; }

    // Used only for printing; points at a context's names table.
    const std::vector<std::string>* componentNames = nullptr;

private:
    enum Part { kAll, kAny, kNone };
    static constexpr int kParts = 3;
    using Mask = std::uint64_t[2];

    struct Lists {
        IndexSet parts[kParts];
        IndexSet all;  // the union of the parts; unused (empty) while only the all-of part is set
        const IndexSet& indices() const {
            return parts[kAny].empty() && parts[kNone].empty() ? parts[kAll] : all;
        }
    };

    static Matcher WithPart(Part part, std::span<const int> indices) {
        Matcher matcher;
        matcher.AddToPart(part, indices);
        matcher.UpdateHash();
        return matcher;
    }
    static Matcher Merged(Part part, MatcherList matchers);
    // Adds every slot the matchers name to a part (hash left to UpdateHash); returns the first
    // names table among them.
    const std::vector<std::string>* AddMatchers(Part part, MatcherList matchers);

    // Adds the slots to a part; leaves the hash to UpdateHash.
    void AddToPart(Part part, std::span<const int> indices) {
        Mask bits = {0, 0};
        for (int index : indices) {
            if (static_cast<unsigned>(index) >= static_cast<unsigned>(IndexSet::kBits)) {
                AddToListedPart(part, indices);
                return;
            }
            bits[index >> 6] |= std::uint64_t{1} << (index & 63);
        }
        if (!masked_) {
            AddToListedPart(part, indices);
            return;
        }
        bits_[part][0] |= bits[0];
        bits_[part][1] |= bits[1];
        lists_.reset();
    }
    // The slow form, for a matcher with a slot past the masks (or getting one now).
    void AddToListedPart(Part part, std::span<const int> indices);
    void UpdateHash() {
        if (masked_) {
            std::size_t hash = 0;
            for (int part = 0; part < kParts; ++part) {
                hash = hash * 0x100000001b3ULL ^ ((bits_[part][0] * 0x9e3779b97f4a7c15ULL) ^
                                                  (bits_[part][1] * 0xc2b2ae3d27d4eb4fULL));
            }
            hash_ = hash;
        } else {
            UpdateListedHash();
        }
    }
    void UpdateListedHash();

    const Lists& lists() const {
        if (!lists_) {
            ListFromMasks();
        }
        return *lists_;
    }
    void ListFromMasks() const;

    // Matches for a matcher whose lists are worked out: a group's, which reads them when made.
    friend class GroupBase;
    bool MatchesListed(const Entity& entity) const;

    Mask bits_[kParts] = {{0, 0}, {0, 0}, {0, 0}};  // zero once masked_ is false
    bool masked_ = true;  // every slot of every part is below IndexSet::kBits
    std::size_t hash_ = 0;
    // Worked out on first read while masked_; always set otherwise.
    mutable std::optional<Lists> lists_;
};

struct MatcherHash {
    std::size_t operator()(const Matcher& matcher) const { return matcher.Hash(); }
};

}  // namespace ecs
