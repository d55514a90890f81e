#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "frame/currency_number.hpp"
#include "frame/mono_reactive_system.hpp"
#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/game_event.hpp"
#include "platform/di/container.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/event.hpp"
#include "platform/engine/object.hpp"
#include "platform/rx/disposable.hpp"

class InventoryScriptableEntity;

namespace Ads {
class RewardedAdItem;
}

namespace Core::Services {
class ICurrencyProvider;
}

namespace Meta {
class IShop;
class ProductItem;
}  // namespace Meta

namespace Storage {
class ILocalClock;
}

namespace Storage::Systems {
class CalcAFKRevenueValuesSystem;
}

namespace engine {
class Animator;
}

namespace l10n {
class LocalisationTable;
}

namespace rx {
class MessageBroker;
}

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace UI {

class UICurrencyItemView;
class UIPrice;

// The offline revenue popup, shown after a load when the time away earned something: how
// long the player was away against the cap, the amounts, and the collect buttons. A collect
// takes the revenue credited to the placements and gives the amounts again times the bonus
// multiplier minus one (the rewarded ad's or the bought bonus product's). The ads service is
// taken when the container has one, so the popup works in a game without ads.
class UIAFKRevenue : public Core::MonoReactiveSystem<GameEventEntity>,
                     public ecs::IInitializeSystem {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Postprocessing;

    UIAFKRevenue();

    using ConstructDeps =
        di::Deps<Contexts, di::Container, Core::Services::ICurrencyProvider, Meta::IShop,
                 rx::MessageBroker, Storage::ILocalClock, l10n::LocalisationTable>;
    void Construct(Contexts& contexts, di::Container& container,
                   Core::Services::ICurrencyProvider& currencyProvider, Meta::IShop& shop,
                   rx::MessageBroker& broker, Storage::ILocalClock& clock,
                   const l10n::LocalisationTable& texts);
    void Initialize() override;

    void Open();
    void Close();
    void ClickAdBonus();
    void ClickHardBonus();
    void AddRevenueIncomeBonus(float multiplier);

    void Fields(engine::FieldVisitor& visit) override;

    engine::WeakRef<engine::GameObject> _root;
    engine::WeakRef<engine::Animator> _animator;
    engine::WeakRef<UICurrencyItemView> _primaryItem;
    engine::WeakRef<UICurrencyItemView> _secondaryItem;
    engine::WeakRef<UIPrice> _hardPrice;
    engine::WeakRef<ui::Text> _afkTime;
    engine::WeakRef<ui::Text> _afkTimeMax;
    engine::WeakRef<ui::Image> _fillImage;
    const Meta::ProductItem* _bonusItem = nullptr;
    float _adsMultiplier = 2;
    float _hardMultiplier = 3;

protected:
    std::unique_ptr<ecs::ICollector> GetTrigger(ecs::Context<GameEventEntity>& context) override;
    bool Filter(GameEventEntity* entity) override;
    void Execute(std::vector<GameEventEntity*>& entities) override;
    void OnDestroy() override;

private:
    void Show(const GameEventEntity& event);
    void Give(const InventoryScriptableEntity* currency, double amount);

    Contexts* _contexts = nullptr;
    di::Container* _container = nullptr;
    Core::Services::ICurrencyProvider* _currencyProvider = nullptr;
    Meta::IShop* _shop = nullptr;
    const Storage::ILocalClock* _clock = nullptr;
    const l10n::LocalisationTable* _texts = nullptr;
    const Storage::Systems::CalcAFKRevenueValuesSystem* _afkSystem = nullptr;
    Core::Types::CurrencyNumber _primaryAmount;
    Core::Types::CurrencyNumber _secondaryAmount;
    // The shown amounts wait for their collect: a bonus is sold once per popup, not again
    // for a tap that comes as it closes.
    bool _collectPending = false;
    std::optional<rx::Disposable> _purchases;
    // The rewarded ad of this popup; none while the game runs without an ads service.
    std::shared_ptr<Ads::RewardedAdItem> _adItem;
    ecs::Subscription _adReward;
};

TAVERN_REGISTER_SYSTEM(UIAFKRevenue);

}  // namespace UI
