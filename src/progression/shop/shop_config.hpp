#pragma once

#include <optional>

#include "platform/di/deps.hpp"
#include "platform/di/interfaces.hpp"
#include "platform/engine/asset.hpp"
#include "platform/rx/disposable.hpp"
#include "progression/shop/i_shop.hpp"

class Contexts;

namespace engine {
class Engine;
}
namespace l10n {
class LocalisationTable;
}
namespace rx {
class MessageBroker;
}

namespace Meta {

struct PurchaseSignal;

// The shop as a configuration asset. Its injected copy subscribes to every PurchaseSignal for
// as long as it lives and records each bought storable product in the local player's storage
// (key StoreId, value 1), whoever published the purchase.
class ShopConfig : public engine::Asset, public IShop {
public:
    using Interfaces = di::Types<IShop>;
    using ConstructDeps =
        di::Deps<Contexts, rx::MessageBroker, engine::Engine, l10n::LocalisationTable>;

    ShopConfig() = default;
    // A copy is a new shop, not yet constructed and not subscribed.
    ShopConfig(const ShopConfig& other);
    ShopConfig& operator=(const ShopConfig&) = delete;

    void Construct(Contexts& contexts, rx::MessageBroker& broker, engine::Engine& engine,
                   const l10n::LocalisationTable& texts);

    bool TryPurchase(const IProductItem& item) override;
    bool HasStoredItem(const IProductItem& item) const override;
    void OnPurchase(const PurchaseSignal& signal);

private:
    void NotifyNotEnough();

    Contexts* _contexts = nullptr;
    rx::MessageBroker* _broker = nullptr;
    engine::Engine* _engine = nullptr;
    const l10n::LocalisationTable* _texts = nullptr;
    std::optional<rx::Disposable> _subscription;
};

}  // namespace Meta
