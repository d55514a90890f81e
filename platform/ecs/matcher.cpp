#include "platform/ecs/matcher.hpp"

#include <algorithm>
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
        const int index = indices[i];
        const bool named =
            names != nullptr && index >= 0 && static_cast<std::size_t>(index) < names->size();
        text += named ? (*names)[static_cast<std::size_t>(index)] : std::to_string(index);
    }
    text += ')';
}

}  // namespace

Matcher Matcher::AllOf(std::initializer_list<int> indices) {
    return WithPart(&Matcher::allOf_, std::span<const int>(indices.begin(), indices.size()),
                    nullptr);
}

Matcher Matcher::AllOf(std::span<const int> indices) {
    return WithPart(&Matcher::allOf_, std::span<const int>(indices.begin(), indices.size()),
                    nullptr);
}

Matcher Matcher::AllOf(MatcherList matchers) {
    const std::vector<std::string>* names = nullptr;
    const IndexSet indices = Merge(matchers, names);
    return WithPart(&Matcher::allOf_, indices, names);
}

Matcher Matcher::AnyOf(std::initializer_list<int> indices) {
    return WithPart(&Matcher::anyOf_, std::span<const int>(indices.begin(), indices.size()),
                    nullptr);
}

Matcher Matcher::AnyOf(std::span<const int> indices) {
    return WithPart(&Matcher::anyOf_, std::span<const int>(indices.begin(), indices.size()),
                    nullptr);
}

Matcher Matcher::AnyOf(MatcherList matchers) {
    const std::vector<std::string>* names = nullptr;
    const IndexSet indices = Merge(matchers, names);
    return WithPart(&Matcher::anyOf_, indices, names);
}

Matcher Matcher::NoneOf(std::initializer_list<int> indices) const {
    return NoneOf(std::span<const int>(indices.begin(), indices.size()));
}

Matcher Matcher::NoneOf(std::span<const int> indices) const {
    Matcher matcher = *this;
    const IndexSet added(indices);
    matcher.noneOf_ = IndexSet::Union({&noneOf_, &added});
    matcher.Update();
    return matcher;
}

Matcher Matcher::NoneOf(MatcherList matchers) const {
    const std::vector<std::string>* names = nullptr;
    const IndexSet indices = Merge(matchers, names);
    Matcher matcher = NoneOf(std::span<const int>(indices));
    if (matcher.componentNames == nullptr) {
        matcher.componentNames = names;
    }
    return matcher;
}

bool Matcher::Matches(const Entity& entity) const {
    for (int index : allOf_) {
        if (!entity.HasComponent(index)) {
            return false;
        }
    }
    for (int index : noneOf_) {
        if (entity.HasComponent(index)) {
            return false;
        }
    }
    if (anyOf_.empty()) {
        return true;
    }
    for (int index : anyOf_) {
        if (entity.HasComponent(index)) {
            return true;
        }
    }
    return false;
}

std::string Matcher::ToString() const {
    std::string text;
    AppendPart(text, "AllOf", allOf_, componentNames);
    AppendPart(text, "AnyOf", anyOf_, componentNames);
    AppendPart(text, "NoneOf", noneOf_, componentNames);
    return text;
}

IndexSet Matcher::Merge(MatcherList matchers, const std::vector<std::string>*& names) {
    IndexSet merged;
    for (const Matcher& matcher : matchers) {
        merged = IndexSet::Union({&merged, &matcher.indices()});
        if (names == nullptr) {
            names = matcher.componentNames;
        }
    }
    return merged;
}

Matcher Matcher::WithPart(IndexSet Matcher::*part, std::span<const int> indices,
                          const std::vector<std::string>* names) {
    Matcher matcher;
    (matcher.*part).Assign(indices);
    matcher.componentNames = names;
    matcher.Update();
    return matcher;
}

void Matcher::Update() {
    // Most matchers have an all-of part only, which then is the whole set already.
    if (!onlyAllOf()) {
        indices_ = IndexSet::Union({&allOf_, &anyOf_, &noneOf_});
    }
    hash_ = allOf_.Hash() ^ (anyOf_.Hash() * 31) ^ (noneOf_.Hash() * 961);
}

}  // namespace ecs
