#pragma once

#include <map>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "frame/currency_number.hpp"
#include "frame/group_update_observer.hpp"
#include "gen/player.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/event.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"
#include "platform/rx/disposable.hpp"
#include "ui/choosers/i_request_choose_item_reciever.hpp"

class Contexts;
class ILevelsProvider;
class ILevelsProviderItem;
class InventoryEntity;
class InventoryScriptableEntity;

namespace Ads {
class RewardedAdItem;
}

namespace di {
class Container;
}

namespace engine {
class Engine;
}

namespace l10n {
class LocalisationTable;
}

namespace rx {
class MessageBroker;
}

namespace ui {
class Canvas;
}

namespace Meta {
class IShop;
class ProductItem;
}  // namespace Meta

namespace UI {

class UIDungeonsItem;
class UIDungeonsListItem;
class UIIconItem;
class UIListBuilder;
class UIPrice;

// The dungeon tab. Before a run: the zone list and, once an entry is tapped, the party of up
// to three cards picked through the unit chooser. During a run: the zone's map of level nodes
// in lines with their links, where the next level is tapped. After a won run: its rewards,
// with an ad or a purchase that adds a bonus on top. It acts only through commands, the
// bonus's gains and the shop, and follows the run through the local player's listeners.
class UIDungeons : public engine::Component,
                   public IRequestChooseItemReciever,
                   public IZonePointListener,
                   public IZonePointRemovedListener,
                   public IEndPlayZoneListener {
public:
    static constexpr int MaxUnits = 3;

    // What a won run brought, one entry per template.
    struct RewardItem {
        const InventoryScriptableEntity* ItemAsset = nullptr;
        Core::Types::CurrencyNumber Amount;
        int Count = 1;
    };

    UIDungeons();
    ~UIDungeons() override;

    // The ads service is taken when the container has one; without it the ad bonus is not
    // offered.
    using ConstructDeps = di::Deps<Contexts, const ILevelsProvider, Meta::IShop, rx::MessageBroker,
                                   l10n::LocalisationTable, engine::Engine, di::Container>;
    void Construct(Contexts& contexts, const ILevelsProvider& levelsProvider, Meta::IShop& shop,
                   rx::MessageBroker& broker, const l10n::LocalisationTable& texts,
                   engine::Engine& engine, di::Container& container);

    void OnOpen();
    void OpenChooseUnits();
    void PlayLevel();
    void RequestAddUnit();
    void RequestReplaceUnit(int index);
    void RemoveUnit(int index);
    void ChooseZoneItem(UIDungeonsListItem* item);
    void ChooseLevel(int lineIndex, int levelIndex);
    void ClickLeave();
    void ClickRewardsContnue();
    void ClickAdBonus();
    void ClickHardBonus();
    // Gives (m - 1) times the rewards on show once more, then shows the bonus and offers none.
    void GiveBonusItems(float multiplier);

    void OnChooseItem(InventoryEntity* choosedItem) override;
    void OnZonePoint(PlayerEntity* entity, int32_t zoneIndex, int32_t lineIndex, int32_t levelIndex,
                     bool isCompleted,
                     const ecs::OrderedSet<glm::ivec2, Vector2IntHash>& visited) override;
    void OnZonePointRemoved(PlayerEntity* entity) override;
    void OnEndPlayZone(PlayerEntity* entity, bool success) override;

    // For readers such as tests and the autoplay.
    const std::vector<InventoryEntity*>& Party() const { return _choosedUnits; }
    const std::vector<RewardItem>& Rewards() const { return _rewards; }
    UIDungeonsItem* Node(glm::ivec2 index) const;
    int LinkCount() const { return static_cast<int>(_lines.size()); }

    void Fields(engine::FieldVisitor& visit) override;

    engine::WeakRef<engine::GameObject> _zoneListPanel;
    engine::WeakRef<engine::GameObject> _mapPanel;
    engine::WeakRef<engine::GameObject> _rewardsPanel;
    engine::WeakRef<engine::GameObject> _unitsPanel;
    engine::WeakRef<engine::GameObject> _chooseUnitPanel;
    engine::WeakRef<engine::GameObject> _addUnitButton;
    engine::WeakRef<engine::GameObject> _rewardButtons;
    engine::WeakRef<UIListBuilder> _unitsList;
    engine::WeakRef<UIListBuilder> _rewardsListBuilder;
    engine::GameObject* _lineTemplate = nullptr;
    engine::GameObject* _itemTemplate = nullptr;
    engine::GameObject* _linkTemplate = nullptr;
    engine::WeakRef<engine::Transform> _itemsLayer;
    engine::WeakRef<engine::Transform> _linksLayer;
    engine::WeakRef<UIPrice> _hardPriceView;
    const Meta::ProductItem* _bonusItem = nullptr;
    float _adsMultiplier = 2;
    float _hardMultiplier = 3;
    // The layout of the map and the party: from one line row, node or slot to the next (rows
    // from the panel's centre upwards, nodes and slots centred); zero leaves the templates'
    // own positions to a layout of the scene.
    glm::vec2 _lineStep{0, 0};
    glm::vec2 _itemStep{0, 0};
    glm::vec2 _slotStep{0, 0};

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    PlayerEntity* LocalPlayer() const;
    void OnLocalPlayer(PlayerEntity* player);
    void HandleZonePoint();
    void RequestChooser();
    void DropGoneCards();
    void UpdateUnits();
    void StartUpdateMap();
    void UpdateMap();
    void UpdateLinks();
    void UpdateItemStates();
    void ClearMap();
    // Runs `action` two frames from now if the panel is still active then.
    void AfterLayout(std::function<void()> action);
    void ShowRewards();
    void OnSetupLootItemView(int index, UIIconItem& item, const RewardItem& reward);
    void CreateCommand(const std::function<void(CommandEntity&)>& fill);
    ui::Canvas* FindCanvas();

    Contexts* _contexts = nullptr;
    const ILevelsProvider* _levelsProvider = nullptr;
    Meta::IShop* _shop = nullptr;
    const l10n::LocalisationTable* _texts = nullptr;
    engine::Engine* _engine = nullptr;
    rx::MessageBroker* _broker = nullptr;

    const ILevelsProviderItem* _zoneItem = nullptr;
    std::vector<InventoryEntity*> _choosedUnits;
    int _chooseIndex = -1;
    std::map<std::pair<int, int>, engine::WeakRef<UIDungeonsItem>> _itemsMap;
    std::vector<engine::WeakRef<engine::GameObject>> _lines;
    std::vector<engine::WeakRef<engine::GameObject>> _rows;
    engine::WeakRef<ui::Canvas> _canvas;
    std::vector<RewardItem> _rewards;

    PlayerEntity* _listenedPlayer = nullptr;
    std::unique_ptr<Common::GroupUpdateObserver<PlayerEntity>> _localObserver;
    rx::Disposable _purchases;
    std::shared_ptr<Ads::RewardedAdItem> _rewardedAdItem;
    ecs::Subscription _adReward;
};

}  // namespace UI
