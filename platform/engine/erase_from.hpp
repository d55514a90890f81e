#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

/// Erases the items of `list` that `doomed` accepts, looking only at those whose creation order
/// (`orderOf`) is `oldest` or later. The list must be in creation order: what comes before the
/// first such item is neither read nor moved.
template <class List, class OrderOf, class Doomed>
void EraseFrom(List& list, std::uint64_t oldest, OrderOf&& orderOf, Doomed&& doomed) {
    const auto first = std::partition_point(
        list.begin(), list.end(), [&](const auto& item) { return orderOf(item) < oldest; });
    list.erase(std::remove_if(first, list.end(), doomed), list.end());
}

}  // namespace engine
