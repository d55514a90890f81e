/*
 * Builds matchers out of slot lists or other matchers, tests entities against them and prints
 * them. A matcher is held either as bit masks or, once a slot does not fit them, as sorted lists
 * with the masks zeroed. Building ends with UpdateHash, since adding slots leaves the stored hash
 * stale. Reading goes through lists(), which derives the lists from the masks when they are not
 * there yet.
 */
#include "platform/ecs/matcher.hpp"

#include <utility>

#include "platform/ecs/entity.hpp"

namespace ecs {

namespace {

void AppendPart(std::string& text, const char* kind, const IndexSet& indices,
                const std::vector<std::string>* names) {
    if (indices.empty()) {
        return;
    }
    if (!text.empty()) {
        text += '.';
    }
    text += kind;
    text += '(';
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (i > 0) {
            text += ", ";
        }
        // An index outside the names table, negative ones included, prints as its number.
        const int index = indices[i];
        const bool named =
            names != nullptr && index >= 0 && static_cast<std::size_t>(index) < names->size();
        text += named ? (*names)[static_cast<std::size_t>(index)] : std::to_string(index);
    }
    text += ')';
}

}  // namespace

Matcher Matcher::AllOf(MatcherList matchers) {
    return Merged(kAll, matchers);
}

Matcher Matcher::AnyOf(MatcherList matchers) {
    return Merged(kAny, matchers);
}

Matcher Matcher::NoneOf(std::span<const int> indices) const {
    Matcher matcher = *this;
    matcher.AddToPart(kNone, indices);
    matcher.UpdateHash();
    return matcher;
}

Matcher Matcher::NoneOf(MatcherList matchers) const {
    Matcher matcher = *this;
    // The copy keeps its own names table; one from the arguments is taken only when it has none.
    const std::vector<std::string>* names = matcher.AddMatchers(kNone, matchers);
    if (matcher.componentNames == nullptr) {
        matcher.componentNames = names;
    }
    matcher.UpdateHash();
    return matcher;
}

Matcher Matcher::Merged(Part part, MatcherList matchers) {
    Matcher matcher;
    matcher.componentNames = matcher.AddMatchers(part, matchers);
    matcher.UpdateHash();
    return matcher;
}

const std::vector<std::string>* Matcher::AddMatchers(Part part, MatcherList matchers) {
    const std::vector<std::string>* names = nullptr;
    // Masks suffice only if this matcher and every argument are masked; one listed argument sends
    // the whole merge through the lists.
    bool masked = masked_;
    for (const Matcher& each : matchers) {
        masked = masked && each.masked_;
        if (names == nullptr) {
            names = each.componentNames;
        }
    }
    if (masked) {
        for (const Matcher& each : matchers) {
            // All three parts of an argument land in the one target part: AllOf over AnyOf(3) and
            // NoneOf(5) gives AllOf(3, 5).
            for (const Mask& bits : each.bits_) {
                bits_[part][0] |= bits[0];
                bits_[part][1] |= bits[1];
            }
        }
        // Lists copied or worked out earlier no longer agree with the widened masks, so the next
        // read must rebuild them.
        lists_.reset();
    } else {
        IndexSet merged;
        for (const Matcher& each : matchers) {
            merged = IndexSet::Union({&merged, &each.indices()});
        }
        AddToListedPart(part, merged);
    }
    return names;
}

void Matcher::AddToListedPart(Part part, std::span<const int> indices) {
    if (masked_) {
        // Must run before the masks are zeroed, as the lists are filled from them.
        lists();
        masked_ = false;
        for (Mask& bits : bits_) {
            bits[0] = 0;
            bits[1] = 0;
        }
    }
    Lists& lists = *lists_;
    const IndexSet added(indices);
    lists.parts[part] = IndexSet::Union({&lists.parts[part], &added});
    // Left empty when only the all-of part has slots, because Lists::indices() then returns that
    // part itself.
    lists.all =
        lists.parts[kAny].empty() && lists.parts[kNone].empty()
            ? IndexSet()
            : IndexSet::Union({&lists.parts[kAll], &lists.parts[kAny], &lists.parts[kNone]});
}

void Matcher::UpdateListedHash() {
    const Lists& lists = *lists_;
    // The factors 1, 31 and 961 make the hash depend on which part holds a set, not just on its
    // slots.
    hash_ = lists.parts[kAll].Hash() ^ (lists.parts[kAny].Hash() * 31) ^
            (lists.parts[kNone].Hash() * 961);
}

void Matcher::ListFromMasks() const {
    Lists& lists = lists_.emplace();
    Mask all = {0, 0};
    for (int part = 0; part < kParts; ++part) {
        lists.parts[part] = IndexSet::OfBits(bits_[part]);
        all[0] |= bits_[part][0];
        all[1] |= bits_[part][1];
    }
    if (!lists.parts[kAny].empty() || !lists.parts[kNone].empty()) {
        lists.all = IndexSet::OfBits(all);
    }
}

bool Matcher::Matches(const Entity& entity) const {
    lists();
    return MatchesListed(entity);
}

bool Matcher::MatchesListed(const Entity& entity) const {
    // Dereferenced without a check, so the lists must already be worked out; Matches ensures this
    // by calling lists() first.
    const Lists& lists = *lists_;
    for (int index : lists.parts[kAll]) {
        if (!entity.HasComponent(index)) {
            return false;
        }
    }
    for (int index : lists.parts[kNone]) {
        if (entity.HasComponent(index)) {
            return false;
        }
    }
    // An empty any-of part demands nothing, so a matcher with no slots at all matches every
    // entity.
    if (lists.parts[kAny].empty()) {
        return true;
    }
    for (int index : lists.parts[kAny]) {
        if (entity.HasComponent(index)) {
            return true;
        }
    }
    return false;
}

std::string Matcher::ToString() const {
    const Lists& lists = this->lists();
    std::string text;
    AppendPart(text, "AllOf", lists.parts[kAll], componentNames);
    AppendPart(text, "AnyOf", lists.parts[kAny], componentNames);
    AppendPart(text, "NoneOf", lists.parts[kNone], componentNames);
    return text;
}

}  // namespace ecs
