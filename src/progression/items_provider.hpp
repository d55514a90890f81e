#pragma once

// The catalogue of unit and equipment items by rarity; progression gives it its lookups.
class IItemsProvider {
public:
    virtual ~IItemsProvider() = default;
};
