#pragma once

#include <memory>
#include <set>

#include "frame/group_update_observer.hpp"
#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "gen/player.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"

namespace Core::Services {
class ICurrencyProvider;
}

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace UI {

// The rank gauge: the local player's rank, the reviews balance against the next rank's price
// and a bar from the last rank's price to the next. It follows every reviews wallet and
// player it meets, so the ones a load rebuilds are followed too.
class UIRateView : public engine::Component, public ICurrencyListener, public IPlayerRankListener {
public:
    using ConstructDeps = di::Deps<Contexts, Core::Services::ICurrencyProvider>;
    void Construct(Contexts& contexts, Core::Services::ICurrencyProvider& currencyProvider);

    void OnItem(InventoryEntity* wallet);
    void OnCurrency(InventoryEntity* entity, const Core::Types::CurrencyNumber& value) override;
    void OnRank(PlayerEntity* entity, int32_t value) override;

    void Fields(engine::FieldVisitor& visit) override;

    engine::WeakRef<ui::Text> _rankText;
    engine::WeakRef<ui::Text> _valueText;
    engine::WeakRef<ui::Image> _fillImage;

protected:
    void OnDestroy() override;

private:
    void Refresh(const InventoryEntity& wallet);

    Contexts* _contexts = nullptr;
    Core::Services::ICurrencyProvider* _currencyProvider = nullptr;
    std::unique_ptr<Common::GroupUpdateObserver<InventoryEntity>> _observer;
    // By creation index: entities are reused, and a reused one has lost its listeners.
    std::set<int> _wallets;
    std::set<int> _players;
};

}  // namespace UI
