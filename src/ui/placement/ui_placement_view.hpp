/*
 * Declares the panel base that shows one placement and receives its changes through listener
 * callbacks. UISelectedPlacement builds on it: Construct comes first, then Setup with the
 * placement to show, and Cleanup to let it go. Target() tells both classes whether something is
 * shown. Buttons reach the game through command entities from NewCommand, not by changing the
 * placement themselves. The widgets are weak references handed to the engine through Fields, while
 * the private pointers hold injected services and the entities being followed.
 */
#pragma once

#include <vector>

#include "frame/currency_number.hpp"
#include "gen/inventory/i_currency_listener.hpp"
#include "gen/placement/i_guests_capacity_price_listener.hpp"
#include "gen/placement/i_guests_listener.hpp"
#include "gen/placement/i_guests_rank_listener.hpp"
#include "gen/placement/i_guests_rank_price_listener.hpp"
#include "gen/placement/i_item_making_rank_listener.hpp"
#include "gen/placement/i_item_making_rank_price_listener.hpp"
#include "gen/placement/i_placement_level_listener.hpp"
#include "gen/placement/i_placement_price_listener.hpp"
#include "gen/placement/i_placement_rank_listener.hpp"
#include "gen/placement/i_revenue_listener.hpp"
#include "gen/placement/i_revenue_removed_listener.hpp"
#include "gen/placement/i_workers_capacity_price_listener.hpp"
#include "gen/placement/i_workers_listener.hpp"
#include "gen/player/i_player_rank_listener.hpp"
#include "gen/player/i_service_workers_listener.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/event.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"

// Forward declarations are enough because this header uses these types only by pointer, by
// reference or as template arguments. A source file that reads their members has to include the
// full definitions.
class CommandEntity;
class Contexts;
class InventoryEntity;
class InventoryScriptableEntity;
class PlacementEntity;
class PlayerEntity;
class UnitEntity;
struct PriceInfo;

namespace Core::Scriptables {
class CoreConfig;
}

namespace Core::Services {
class ICurrencyProvider;
}

namespace l10n {
class LocalisationTable;
}

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace UI {

class UIChooseUnit;
class UIGameplayButton;
class UIPlacementWorkerItem;
class UIPrice;
class UIServiceWorkersView;

// One guest seat of the panel.
struct GuestUnitItem {
    // A weak reference can come back null from get(), so check it before use.
    engine::WeakRef<engine::GameObject> RootItem;
    engine::WeakRef<ui::Image> IconImage;
    // This plain struct has no Component base, so it lists its own references for the visitor.
    void Fields(engine::FieldVisitor& visit);
};

// The view of one placement: its name, level, rank, upgrade price with the level fills, the
// revenue waiting and the revenue an upgrade adds, its guests and workers and the rank-gated
// upgrades. It follows every one of those values through listeners while it shows the
// placement, and the wallet of the price's currency (also one that appears later).
class UIPlacementView : public engine::Component,
                        public IPlacementLevelListener,
                        public IPlacementRankListener,
                        public IPlacementPriceListener,
                        public IRevenueListener,
                        public IRevenueRemovedListener,
                        public IGuestsListener,
                        public IGuestsCapacityPriceListener,
                        public IWorkersCapacityPriceListener,
                        public IWorkersListener,
                        public ICurrencyListener,
                        public IGuestsRankListener,
                        public IGuestsRankPriceListener,
                        public IPlayerRankListener,
                        public IServiceWorkersListener,
                        public IItemMakingRankListener,
                        public IItemMakingRankPriceListener {
public:
    UIPlacementView();

    using ConstructDeps = di::Deps<Contexts, const Core::Scriptables::CoreConfig,
                                   Core::Services::ICurrencyProvider, l10n::LocalisationTable>;
    // Not virtual: a subclass with more dependencies declares its own Construct and ConstructDeps
    // and calls this one first, as UISelectedPlacement does. The parameters come in the order of
    // ConstructDeps.
    void Construct(Contexts& contexts, const Core::Scriptables::CoreConfig& coreConfig,
                   Core::Services::ICurrencyProvider& currencyProvider,
                   l10n::LocalisationTable& texts);

    void OnLevel(PlacementEntity* entity, int32_t value) override;
    // Overloaded by entity type: this is the placement's rank, while the overload taking a
    // PlayerEntity is the player's. A subclass that declares only one of them hides the other.
    void OnRank(PlacementEntity* entity, int32_t value) override;
    // The currency is an asset naming the kind of money; the wallet with the player's amount is a
    // separate InventoryEntity.
    void OnPrice(PlacementEntity* entity, const Core::Types::CurrencyNumber& amount,
                 const InventoryScriptableEntity* currency) override;
    void OnRevenue(PlacementEntity* entity, const Core::Types::CurrencyNumber& amount) override;
    void OnRevenueRemoved(PlacementEntity* entity) override;
    void OnGuests(PlacementEntity* entity, const ecs::OrderedSet<UnitEntity*>& units,
                  int32_t capacity) override;
    void OnGuestsCapacityPrice(PlacementEntity* entity, const PriceInfo& price) override;
    void OnWorkersCapacityPrice(PlacementEntity* entity, const PriceInfo& price) override;
    void OnWorkers(PlacementEntity* entity, const ecs::OrderedSet<UnitEntity*>& units,
                   int32_t capacity) override;
    void OnCurrency(InventoryEntity* entity, const Core::Types::CurrencyNumber& value) override;
    void OnGuestsRank(PlacementEntity* entity, int32_t value) override;
    // A player rank comes with the amount because this upgrade is gated by rank as well as by
    // money.
    void OnGuestsRankPrice(PlacementEntity* entity, const Core::Types::CurrencyNumber& amount,
                           const InventoryScriptableEntity* currency, int32_t playerRank) override;
    void OnRank(PlayerEntity* entity, int32_t value) override;
    void OnServiceWorkers(PlayerEntity* entity, const ecs::OrderedSet<UnitEntity*>& units,
                          int32_t capacity) override;
    void OnItemMakingRank(PlacementEntity* entity, int32_t value) override;
    void OnItemMakingRankPrice(PlacementEntity* entity, const Core::Types::CurrencyNumber& amount,
                               const InventoryScriptableEntity* currency,
                               int32_t playerRank) override;

    // UISelectedPlacement runs this base version before its opening animation and open event, so
    // handlers of that event run after the view has been set up.
    virtual void Setup(PlacementEntity* entity);
    // Counterpart of Setup. UISelectedPlacement calls it before it shows another placement, and
    // only while it has a target.
    virtual void Cleanup();

    void ToggleMax();
    void OpenChooseWorker(int index);

    // Null while nothing is shown. A non-null pointer may still belong to a placement that a load
    // has destroyed, so code about to read its components asks HasTarget first.
    PlacementEntity* Target() const { return _target; }
    // ClickUpgrade sends this flag with its command, so the switch affects what is bought and not
    // just what is displayed.
    bool MaxState() const { return _maxState; }
    // May be null, since the player need not own a wallet of the price's currency yet.
    InventoryEntity* CurrencyItem() const { return _currencyItem; }

    // An override has to call this version too, as UISelectedPlacement does, or the references
    // below are not visited.
    void Fields(engine::FieldVisitor& visit) override;

    engine::WeakRef<ui::Text> _name;
    engine::WeakRef<ui::Text> _level;
    engine::WeakRef<ui::Text> _rank;
    engine::WeakRef<ui::Text> _guestsCounter;
    engine::WeakRef<ui::Text> _revenue;
    engine::WeakRef<engine::GameObject> _upgradeGuestsButton;
    std::vector<GuestUnitItem> _unitItems;
    engine::WeakRef<engine::GameObject> _guestBlock;
    engine::WeakRef<UIPrice> _price;
    engine::WeakRef<UIPrice> _guestsPrice;
    engine::WeakRef<UIPrice> _baseRevenue;
    engine::WeakRef<UIPrice> _baseRevenueNext;
    engine::WeakRef<UIPrice> _rateBaseValue;
    engine::WeakRef<UIPrice> _workersPrice;
    engine::WeakRef<engine::GameObject> _workersGradeButton;
    engine::WeakRef<ui::Image> _levelGradeFillImage;
    engine::WeakRef<ui::Image> _nextLevelGradeFillImage;
    engine::WeakRef<UIChooseUnit> _chooseUnit;
    engine::WeakRef<engine::GameObject> _workersRoot;
    std::vector<engine::WeakRef<UIPlacementWorkerItem>> _workerItems;
    // Kept outside _workerItems, so that the adding slot does not take up a position in that list.
    engine::WeakRef<UIPlacementWorkerItem> _workerAdd;
    engine::WeakRef<UIGameplayButton> _gradeGuestsRankButton;
    engine::WeakRef<UIGameplayButton> _gradeMakingItemRankButton;
    engine::WeakRef<UIServiceWorkersView> _uiServiceWorkers;
    engine::WeakRef<engine::GameObject> _maxEnabledImage;
    engine::WeakRef<engine::GameObject> _maxDisabledImage;

protected:
    // UISelectedPlacement drops its own subscriptions before calling this, so no selection event
    // can reach a view that is already being torn down.
    void OnDestroy() override;
    // Commands of the panel: a Command entity of the local player, or nullptr without one.
    CommandEntity* NewCommand() const;
    // Whether the shown placement still stands (a load destroys it under the panel).
    bool HasTarget() const;
    // Can be null, so callers check the result before they look up a wallet with it.
    PlayerEntity* LocalPlayer() const;

    // Null until Construct has run. ClickRebuilGuests uses it unchecked, but only after
    // LocalPlayer has returned a player.
    Contexts* _contexts = nullptr;

private:
    // Both numbers default to 0, so an empty result reads as no levels on offer.
    struct PriceSteps {
        std::int32_t NextLevel = 0;
        // Levels the upgrade on offer buys; 0 when buy-max finds no wallet or no level.
        std::int32_t Steps = 0;
    };

    void RefreshPrice();
    void RefreshRevenuePreview();
    void RefreshBuyMax();
    void UpdateGuestsRankButton();
    void UpdateWorkersGradeButton(int32_t capacity);
    void ApplyWorkers(const ecs::OrderedSet<UnitEntity*>& units, int32_t capacity);
    PriceSteps ShowPrice();
    InventoryEntity* FindWallet() const;
    void WatchWallet(InventoryEntity* wallet);
    void ReleaseWallet();
    void OnWalletAppeared(InventoryEntity* item);

    // Injected as references and kept as pointers, so these services must outlive the component.
    const Core::Scriptables::CoreConfig* _coreConfig = nullptr;
    Core::Services::ICurrencyProvider* _currencyProvider = nullptr;
    l10n::LocalisationTable* _texts = nullptr;
    // Borrowed, not owned: the pointer does not become null by itself when a load destroys the
    // placement.
    PlacementEntity* _target = nullptr;
    PlayerEntity* _player = nullptr;
    InventoryEntity* _currencyItem = nullptr;
    bool _maxState = false;
    // Needed because the price's currency may have no wallet yet when the placement is first
    // shown.
    ecs::Subscription _wallets;
    ecs::Subscription _walletsGone;
};

}  // namespace UI
