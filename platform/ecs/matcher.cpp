#include "platform/ecs/matcher.hpp"

#include <algorithm>
#include <utility>

#include "platform/ecs/entity.hpp"

namespace ecs {

namespace {

std::vector<int> Normalized(std::span<const int> indices) {
    std::vector<int> sorted(indices.begin(), indices.end());
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    return sorted;
}

void HashInto(std::size_t& seed, const std::vector<int>& values) {
    for (int value : values) {
        seed ^= std::hash<int>{}(value) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
    }
    seed = seed * 31 + values.size();
}

void AppendPart(std::string& text, const char* kind, const std::vector<int>& indices,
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
    return WithPart(&Matcher::allOf_, Normalized(indices), nullptr);
}

Matcher Matcher::AllOf(std::span<const int> indices) {
    return WithPart(&Matcher::allOf_, Normalized(indices), nullptr);
}

Matcher Matcher::AllOf(MatcherList matchers) {
    const std::vector<std::string>* names = nullptr;
    std::vector<int> indices = Merge(matchers, names);
    return WithPart(&Matcher::allOf_, std::move(indices), names);
}

Matcher Matcher::AnyOf(std::initializer_list<int> indices) {
    return WithPart(&Matcher::anyOf_, Normalized(indices), nullptr);
}

Matcher Matcher::AnyOf(std::span<const int> indices) {
    return WithPart(&Matcher::anyOf_, Normalized(indices), nullptr);
}

Matcher Matcher::AnyOf(MatcherList matchers) {
    const std::vector<std::string>* names = nullptr;
    std::vector<int> indices = Merge(matchers, names);
    return WithPart(&Matcher::anyOf_, std::move(indices), names);
}

Matcher Matcher::NoneOf(std::initializer_list<int> indices) const {
    return NoneOf(std::span<const int>(indices.begin(), indices.size()));
}

Matcher Matcher::NoneOf(std::span<const int> indices) const {
    Matcher matcher = *this;
    std::vector<int> merged = noneOf_;
    merged.insert(merged.end(), indices.begin(), indices.end());
    matcher.noneOf_ = Normalized(merged);
    matcher.Update();
    return matcher;
}

Matcher Matcher::NoneOf(MatcherList matchers) const {
    const std::vector<std::string>* names = nullptr;
    const std::vector<int> indices = Merge(matchers, names);
    Matcher matcher = NoneOf(std::span<const int>(indices));
    if (matcher.componentNames == nullptr) {
        matcher.componentNames = names;
    }
    return matcher;
}

bool Matcher::Matches(const Entity& entity) const {
    return entity.HasComponents(allOf_) && (anyOf_.empty() || entity.HasAnyComponent(anyOf_)) &&
           !entity.HasAnyComponent(noneOf_);
}

std::string Matcher::ToString() const {
    std::string text;
    AppendPart(text, "AllOf", allOf_, componentNames);
    AppendPart(text, "AnyOf", anyOf_, componentNames);
    AppendPart(text, "NoneOf", noneOf_, componentNames);
    return text;
}

std::vector<int> Matcher::Merge(MatcherList matchers, const std::vector<std::string>*& names) {
    std::vector<int> merged;
    for (const Matcher& matcher : matchers) {
        merged.insert(merged.end(), matcher.indices_.begin(), matcher.indices_.end());
        if (names == nullptr) {
            names = matcher.componentNames;
        }
    }
    return Normalized(merged);
}

Matcher Matcher::WithPart(std::vector<int> Matcher::*part, std::vector<int> indices,
                          const std::vector<std::string>* names) {
    Matcher matcher;
    matcher.*part = std::move(indices);
    matcher.componentNames = names;
    matcher.Update();
    return matcher;
}

void Matcher::Update() {
    std::vector<int> all = allOf_;
    all.insert(all.end(), anyOf_.begin(), anyOf_.end());
    all.insert(all.end(), noneOf_.begin(), noneOf_.end());
    indices_ = Normalized(all);
    hash_ = 0;
    HashInto(hash_, allOf_);
    HashInto(hash_, anyOf_);
    HashInto(hash_, noneOf_);
}

}  // namespace ecs
