/*
 * Runs purchases for in-game currency and remembers storable products. TryPurchase grants, pays
 * and publishes PurchaseSignal; the subscription made in Construct brings that signal back to
 * OnPurchase, which writes the storage entry that HasStoredItem looks for. Construct must
 * therefore run before the first purchase.
 */
#include "progression/shop/shop_config.hpp"

#include <stdexcept>
#include <string>

#include "frame/notify_signal.hpp"
#include "gen/contexts.hpp"
#include "gen/player.hpp"
#include "platform/l10n/localisation_table.hpp"
#include "platform/rx/message_broker.hpp"
#include "progression/shop/i_product_item.hpp"
#include "progression/shop/purchase_signal.hpp"
#include "tavern/systems/command/wallet.hpp"

namespace Meta {

// Copies neither dependencies nor subscription: the handler captures the original's this, so a
// copy needs its own Construct.
ShopConfig::ShopConfig(const ShopConfig& /*other*/) : engine::Asset() {}

void ShopConfig::Construct(Contexts& contexts, rx::MessageBroker& broker, engine::Engine& engine,
                           const l10n::LocalisationTable& texts) {
    _contexts = &contexts;
    _broker = &broker;
    _engine = &engine;
    _texts = &texts;
    _subscription.emplace(broker.Receive<PurchaseSignal>(
        [this](const PurchaseSignal& signal) { OnPurchase(signal); }));
}

bool ShopConfig::TryPurchase(const IProductItem& item) {
    if (_contexts == nullptr) {
        throw std::logic_error("ShopConfig is used before Construct");
    }
    // Read before anything changes: a growing price is paid at the step shown.
    const PriceInfo price = item.Price(*_contexts);
    PlayerEntity* player = _contexts->player().localEntity();
    InventoryEntity* wallet = player != nullptr ? Core::Systems::Command::Wallet::Find(
                                                      *_contexts, *player, price.Currency)
                                                : nullptr;
    // Without a local player the wallet is null too. The lines below dereference both, so they
    // rely on Covers refusing a null wallet.
    if (!Core::Systems::Command::Wallet::Covers(wallet, price.Amount)) {
        NotifyNotEnough();
        return false;
    }
    item.OnPurchase(*_contexts, *player, *_engine);
    Core::Systems::Command::Wallet::Pay(*wallet, price.Amount);
    _broker->Publish(PurchaseSignal{&item});
    return true;
}

bool ShopConfig::HasStoredItem(const IProductItem& item) const {
    // Before Construct, or without a local player, the answer is false, where TryPurchase would
    // throw or refuse.
    const PlayerEntity* player = _contexts != nullptr ? _contexts->player().localEntity() : nullptr;
    return player != nullptr && player->HasStorageValue(item.StoreId());
}

void ShopConfig::OnPurchase(const PurchaseSignal& signal) {
    if (signal.Item == nullptr || !signal.Item->IsStorable()) {
        return;
    }
    if (PlayerEntity* player = _contexts->player().localEntity()) {
        // The 1 is only a marker, as HasStoredItem tests that the key exists and not its value.
        player->SetStorageValue(signal.Item->StoreId(), std::int32_t{1});
    }
}

void ShopConfig::NotifyNotEnough() {
    // A key without a text gives an empty string, so the notice is still published.
    const auto text = [this](const char* key) { return _texts->GetText(key).value_or(""); };
    Core::Signals::NotifySignal notice;
    notice.Context = Core::Signals::NotifyContext::Main;
    notice.Title = text("label.warning");
    notice.ViewText = text("text.more_gems");
    notice.SuccessText = text("label.close");
    _broker->Publish(notice);
}

}  // namespace Meta
