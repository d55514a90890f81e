#pragma once

namespace Meta {

class IProductItem;

// A product was bought with in-game currency; it was granted and paid before this is
// published.
struct PurchaseSignal {
    const IProductItem* Item = nullptr;
};

}  // namespace Meta
