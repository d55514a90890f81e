#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "platform/ecs/index_set.hpp"

namespace ecs {

class Entity;

// Selects entities by component slots: all of, any of and none of three index sets. Two
// matchers with the same sets are equal (and share one group), whatever names they print with.
class Matcher {
public:
    using MatcherList = std::initializer_list<Matcher>;

    static Matcher AllOf(std::initializer_list<int> indices);
    static Matcher AllOf(std::span<const int> indices);
    static Matcher AllOf(MatcherList matchers);
    static Matcher AnyOf(std::initializer_list<int> indices);
    static Matcher AnyOf(std::span<const int> indices);
    static Matcher AnyOf(MatcherList matchers);

    // A copy that also requires none of the given slots.
    Matcher NoneOf(std::initializer_list<int> indices) const;
    Matcher NoneOf(std::span<const int> indices) const;
    Matcher NoneOf(MatcherList matchers) const;

    bool Matches(const Entity& entity) const;

    // Every slot the matcher names, sorted: the slots whose changes can affect its group.
    const IndexSet& indices() const { return onlyAllOf() ? allOf_ : indices_; }
    const IndexSet& allOfIndices() const { return allOf_; }
    const IndexSet& anyOfIndices() const { return anyOf_; }
    const IndexSet& noneOfIndices() const { return noneOf_; }

    // "AllOf(Price, Level).NoneOf(Destroyed)"; slot numbers when no names are set.
    std::string ToString() const;

    friend bool operator==(const Matcher& a, const Matcher& b) {
        return a.allOf_ == b.allOf_ && a.anyOf_ == b.anyOf_ && a.noneOf_ == b.noneOf_;
    }
    std::size_t Hash() const { return hash_; }

    // Used only for printing; points at a context's names table.
    const std::vector<std::string>* componentNames = nullptr;

private:
    static IndexSet Merge(MatcherList matchers, const std::vector<std::string>*& names);
    static Matcher WithPart(IndexSet Matcher::*part, std::span<const int> indices,
                            const std::vector<std::string>* names);
    void Update();
    bool onlyAllOf() const { return anyOf_.empty() && noneOf_.empty(); }

    // Inline for the sizes matchers have, so building one to look a group up allocates nothing.
    IndexSet allOf_;
    IndexSet anyOf_;
    IndexSet noneOf_;
    IndexSet indices_;  // the union of the three; unused (empty) while only allOf_ is set
    std::size_t hash_ = 0;
};

struct MatcherHash {
    std::size_t operator()(const Matcher& matcher) const { return matcher.Hash(); }
};

}  // namespace ecs
