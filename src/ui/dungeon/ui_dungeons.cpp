/*
 * Drives the dungeon screen from zone choice through party selection and the level map to the
 * reward screen. Player actions leave as commands, and the panel moves on when the local player's
 * components report back: a zone point brings up the map, the end of the zone brings up rewards or
 * the zone list. The map is built from the zone's lines first, and its links and node states
 * follow after the layout has run, since links are drawn from node positions. Rewards stay in
 * _rewards until a bonus is given, which pays on top of them and then empties the list.
 */
#include "ui/dungeon/ui_dungeons.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "combat/level_config.hpp"
#include "combat/levels/i_levels_provider.hpp"
#include "frame/group_observer_extensions.hpp"
#include "frame/notify_signal.hpp"
#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/game_event.hpp"
#include "gen/inventory.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "model/contexts_extensions.hpp"
#include "platform/di/container.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/scene.hpp"
#include "platform/engine/waits.hpp"
#include "platform/l10n/localisation_table.hpp"
#include "platform/rx/message_broker.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_driver.hpp"
#include "progression/shop/i_shop.hpp"
#include "progression/shop/product_item.hpp"
#include "progression/shop/purchase_signal.hpp"
#include "services/ads/i_ad_items_manager.hpp"
#include "services/ads/rewarded_ad_item.hpp"
#include "tavern/price_info.hpp"
#include "tavern/rarity_type.hpp"
#include "tavern/systems/rewards/currency_gain.hpp"
#include "ui/choosers/i_request_choose_item_target.hpp"
#include "ui/dungeon/dungeon_paths.hpp"
#include "ui/dungeon/ui_dungeon_choose_hero.hpp"
#include "ui/dungeon/ui_dungeons_item.hpp"
#include "ui/dungeon/ui_dungeons_list_item.hpp"
#include "ui/elements/row_layout.hpp"
#include "ui/elements/ui_list_builder.hpp"
#include "ui/elements/ui_scene_error.hpp"
#include "ui/notify/leave_dungeon_notice.hpp"
#include "ui/widgets/local_command.hpp"
#include "ui/widgets/set_shown.hpp"
#include "ui/widgets/ui_icon_item.hpp"
#include "ui/widgets/ui_price.hpp"

namespace UI {

// Handlers are found by their text, so the spelling here has to match what the scene's buttons
// send, character for character. Construct may not have run when a message comes, which is why the
// methods behind them test their pointers.
UIDungeons::UIDungeons() {
    AddMessageHandler("OnOpen", [this] { OnOpen(); });
    AddMessageHandler("OpenChooseUnits", [this] { OpenChooseUnits(); });
    AddMessageHandler("PlayLevel", [this] { PlayLevel(); });
    AddMessageHandler("RequestAddUnit", [this] { RequestAddUnit(); });
    AddMessageHandler("ClickLeave", [this] { ClickLeave(); });
    AddMessageHandler("ClickRewardsContnue", [this] { ClickRewardsContnue(); });
    AddMessageHandler("ClickAdBonus", [this] { ClickAdBonus(); });
    AddMessageHandler("ClickHardBonus", [this] { ClickHardBonus(); });
    AddMessageHandler("RequestReplaceUnit", [this](const std::any& argument) {
        // The pointer form of any_cast returns null for an argument of another type, so such a
        // message is ignored instead of throwing.
        if (const int* index = std::any_cast<int>(&argument)) {
            RequestReplaceUnit(*index);
        }
    });
    AddMessageHandler("RemoveUnit", [this](const std::any& argument) {
        if (const int* index = std::any_cast<int>(&argument)) {
            RemoveUnit(*index);
        }
    });
}

UIDungeons::~UIDungeons() = default;

void UIDungeons::Construct(Contexts& contexts, const ILevelsProvider& levelsProvider,
                           Meta::IShop& shop, rx::MessageBroker& broker,
                           const l10n::LocalisationTable& texts, engine::Engine& engine,
                           di::Container& container) {
    // Below 1 a bonus would take back what the run gave.
    if (_adsMultiplier < 1 || _hardMultiplier < 1) {
        throw UISceneError("dungeon panel " + ui::UiDriver::PathOf(gameObject()) +
                           ": the bonus multipliers must be at least 1");
    }
    _contexts = &contexts;
    _levelsProvider = &levelsProvider;
    _shop = &shop;
    _broker = &broker;
    _texts = &texts;
    _engine = &engine;
    _localObserver = Common::GroupObserverExtensions::CreateUpdateObserver(contexts.player(),
                                                                           PlayerMatcher::Local());
    _localObserver->Subscribe([this](PlayerEntity* player) { OnLocalPlayer(player); }, lifetime());
    // Ads are optional: with no manager registered, _rewardedAdItem stays null and ClickAdBonus
    // does nothing. If there are several, the first one is used.
    const std::vector<Ads::IAdItemsManager*> ads = container.ResolveAll<Ads::IAdItemsManager>();
    if (!ads.empty()) {
        _rewardedAdItem =
            ads.front()->CreateRewardedAdItem(ProvideAdType::RewardDungeonBonus, true);
        _adReward = _rewardedAdItem->OnReward.Subscribe(
            [this](Ads::RewardedAdItem&) { GiveBonusItems(_adsMultiplier); });
    }
    _purchases = broker.Receive<Meta::PurchaseSignal>([this](const Meta::PurchaseSignal& signal) {
        // The null test matters when the panel has no bonus item: a signal without an item would
        // otherwise compare equal to it.
        if (signal.Item != nullptr && signal.Item == _bonusItem) {
            GiveBonusItems(_hardMultiplier);
        }
    });
}

// The subscriptions and the observer go first, so that no late reward or new player reaches a
// panel that is coming apart. The player may outlive the panel, so the panel takes itself off its
// listener lists.
void UIDungeons::OnDestroy() {
    _purchases.Dispose();
    _adReward.Unsubscribe();
    _localObserver.reset();
    PlayerEntity* player = _listenedPlayer;
    _listenedPlayer = nullptr;
    // A player that is already disabled is left alone.
    if (player == nullptr || !player->isEnabled()) {
        return;
    }
    if (player->hasZonePointListener()) {
        player->RemoveZonePointListener(this);
    }
    if (player->hasZonePointRemovedListener()) {
        player->RemoveZonePointRemovedListener(this);
    }
    if (player->hasEndPlayZoneListener()) {
        player->RemoveEndPlayZoneListener(this);
    }
}

PlayerEntity* UIDungeons::LocalPlayer() const {
    return _contexts != nullptr ? _contexts->player().localEntity() : nullptr;
}

void UIDungeons::OnLocalPlayer(PlayerEntity* player) {
    // The observer also reports changes of the player: it is listened to once.
    if (player == nullptr || player == _listenedPlayer || !player->isEnabled()) {
        return;
    }
    _listenedPlayer = player;
    player->AddZonePointListener(this);
    // The player can already be in a run when the panel first meets it, for instance after the
    // scene is loaded again, so the existing zone point is handled as if it had just been
    // reported.
    if (player->hasZonePoint()) {
        HandleZonePoint();
    }
    player->AddZonePointRemovedListener(this);
    player->AddEndPlayZoneListener(this);
}

// Picks the starting view from the player's state: the map during a run, the zone list otherwise.
// Party and reward views are closed in both cases. A player with a zone point implies that
// Construct has run, since LocalPlayer returns null without contexts; the map code relies on this.
void UIDungeons::OnOpen() {
    SetShown(_unitsPanel, false);
    SetShown(_rewardsPanel, false);
    PlayerEntity* player = LocalPlayer();
    const bool inRun = player != nullptr && player->hasZonePoint();
    SetShown(_mapPanel, inRun);
    SetShown(_zoneListPanel, !inRun);
    if (inRun) {
        StartUpdateMap();
    }
}

void UIDungeons::ChooseZoneItem(UIDungeonsListItem* item) {
    if (item == nullptr || _levelsProvider == nullptr) {
        return;
    }
    const auto zones = _levelsProvider->Zones();
    const int index = item->Index();
    // The list item may carry an index from a differently sized zone list; such a tap leaves the
    // current zone as it was.
    if (index < 0 || index >= static_cast<int>(zones.size())) {
        return;
    }
    _zoneItem = zones[static_cast<std::size_t>(index)];
    OpenChooseUnits();
}

// Without a chosen zone there is nothing to form a party for, so the view stays closed.
void UIDungeons::OpenChooseUnits() {
    if (_zoneItem == nullptr) {
        return;
    }
    SetShown(_unitsPanel, true);
    UpdateUnits();
}

// The party keeps raw pointers to cards that other systems can disable or mark destroyed. It is
// pruned before the party is shown, changed or sent, so those steps work with live cards.
void UIDungeons::DropGoneCards() {
    std::erase_if(_choosedUnits, [](InventoryEntity* card) {
        return card == nullptr || !card->isEnabled() || card->isDestroyed();
    });
}

void UIDungeons::UpdateUnits() {
    DropGoneCards();
    if (UIListBuilder* list = _unitsList.get()) {
        // The lambda gives each slot its present position, which is what the slot later sends back
        // to RequestReplaceUnit or RemoveUnit.
        list->UpdateList<UIDungeonChooseHero, InventoryEntity*>(
            _choosedUnits, [this](int index, UIDungeonChooseHero& slot, InventoryEntity* card) {
                slot.Setup(this, index, card);
                PlaceInRow(slot.gameObject(), _slotStep, index, MaxUnits);
            });
    }
    if (engine::GameObject* add = _addUnitButton.get()) {
        // The button takes the place after the last card: with two cards it stands at index 2. It
        // is moved behind its siblings because the list may have just added slots, and it
        // disappears once the party has MaxUnits cards.
        add->transform().SetAsLastSibling();
        PlaceInRow(*add, _slotStep, static_cast<int>(_choosedUnits.size()), MaxUnits);
        add->SetActive(static_cast<int>(_choosedUnits.size()) < MaxUnits);
    }
}

void UIDungeons::RequestAddUnit() {
    // -1 is not a slot, so OnChooseItem appends the card instead of replacing one.
    _chooseIndex = -1;
    RequestChooser();
}

void UIDungeons::RequestReplaceUnit(int index) {
    _chooseIndex = index;
    RequestChooser();
}

// _chooseIndex has to be set before this call, because a chooser may answer at once. The panel
// passes its own scene object as the requester, and the answer comes back through OnChooseItem.
void UIDungeons::RequestChooser() {
    engine::GameObject* chooser = _chooseUnitPanel.get();
    if (chooser == nullptr) {
        return;
    }
    ChooseItemFilterParams filter;
    filter.HasSlot = false;
    filter.Slot = nullptr;
    filter.HasUnit = true;
    filter.HasEnergy = false;
    for (engine::Component* component : chooser->GetComponents<engine::Component>()) {
        if (auto* target = dynamic_cast<IRequestChooseItemTarget*>(component)) {
            target->OnRequestChooseItem(filter, &gameObject());
        }
    }
}

void UIDungeons::OnChooseItem(InventoryEntity* choosedItem) {
    DropGoneCards();
    // A card can be in the party once. Picking one that is already there changes nothing, even
    // when it was meant to replace another slot.
    if (choosedItem == nullptr || !choosedItem->isEnabled() ||
        std::find(_choosedUnits.begin(), _choosedUnits.end(), choosedItem) != _choosedUnits.end()) {
        return;
    }
    const int size = static_cast<int>(_choosedUnits.size());
    // In a party of two, index 1 replaces the second card, while -1 or 5 appends. A full party
    // with no valid slot to replace stays as it is.
    if (_chooseIndex >= 0 && _chooseIndex < size) {
        _choosedUnits[static_cast<std::size_t>(_chooseIndex)] = choosedItem;
    } else if (size < MaxUnits) {
        // Adding, or replacing a slot the party no longer has: appended while there is room.
        _choosedUnits.push_back(choosedItem);
    }
    UpdateUnits();
}

void UIDungeons::RemoveUnit(int index) {
    DropGoneCards();
    // Pruning can have shortened the party since the button was drawn, so the index is checked
    // against what is left.
    if (index < 0 || index >= static_cast<int>(_choosedUnits.size())) {
        return;
    }
    _choosedUnits.erase(_choosedUnits.begin() + index);
    UpdateUnits();
}

// Closes the party view first, also when no command can be sent.
void UIDungeons::PlayLevel() {
    DropGoneCards();
    SetShown(_unitsPanel, false);
    if (_zoneItem == nullptr || _levelsProvider == nullptr) {
        return;
    }
    // The command names the zone by index while the panel holds a pointer, so the position is
    // looked up in the current list; a zone that is no longer there starts nothing.
    const auto zones = _levelsProvider->Zones();
    const auto found = std::find(zones.begin(), zones.end(), _zoneItem);
    if (found == zones.end()) {
        return;
    }
    const auto zoneIndex = static_cast<std::int32_t>(found - zones.begin());
    const std::vector<InventoryEntity*> units = _choosedUnits;
    // The lambda refers to zoneIndex and units on this stack frame, so the command has to be
    // filled before this method returns.
    CreateCommand([&](CommandEntity& command) { command.AddPlayZone(zoneIndex, units); });
}

void UIDungeons::CreateCommand(const std::function<void(CommandEntity&)>& fill) {
    if (_contexts != nullptr) {
        CreateLocalCommand(*_contexts, fill);
    }
}

// The reported values are not used: the map reads the component from the local player, so a report
// and an opening of the panel take the same path.
void UIDungeons::OnZonePoint(PlayerEntity*, int32_t, int32_t, int32_t, bool,
                             const ecs::OrderedSet<glm::ivec2, Vector2IntHash>&) {
    HandleZonePoint();
}

// Views are not switched here; leaving the map is the work of OnEndPlayZone, which knows whether
// the run succeeded.
void UIDungeons::OnZonePointRemoved(PlayerEntity*) {}

void UIDungeons::HandleZonePoint() {
    SetShown(_zoneListPanel, false);
    SetShown(_mapPanel, true);
    StartUpdateMap();
}

// A hidden panel builds no map. Nothing is lost by that, because OnOpen calls this again when the
// player is in a run.
void UIDungeons::StartUpdateMap() {
    if (gameObject().activeInHierarchy()) {
        UpdateMap();
    }
}

// _lines holds the drawn links and _rows the level lines. Nodes are created under their row, so
// they are not destroyed separately; _itemsMap has just weak references to them and is emptied.
void UIDungeons::ClearMap() {
    for (auto* list : {&_lines, &_rows}) {
        for (const engine::WeakRef<engine::GameObject>& object : *list) {
            if (engine::GameObject* alive = object.get()) {
                engine::Destroy(*alive);
            }
        }
        list->clear();
    }
    _itemsMap.clear();
}

// Rebuilds the whole map from the zone in the player's zone point, replacing a zone picked earlier
// in the list. The old objects are cleared before the checks, so an early return leaves no stale
// map behind.
void UIDungeons::UpdateMap() {
    ClearMap();
    PlayerEntity* player = LocalPlayer();
    const auto zones = _levelsProvider->Zones();
    const std::int32_t zoneIndex =
        player != nullptr && player->hasZonePoint() ? player->zonePoint()->ZoneIndex : -1;
    if (zoneIndex < 0 || zoneIndex >= static_cast<std::int32_t>(zones.size())) {
        // A run in a zone the dungeon does not have: there is no map to show.
        _zoneItem = nullptr;
        SetShown(_mapPanel, false);
        SetShown(_zoneListPanel, true);
        return;
    }
    _zoneItem = zones[static_cast<std::size_t>(zoneIndex)];
    engine::Transform* itemsLayer = _itemsLayer.get();
    if (_lineTemplate == nullptr || _itemTemplate == nullptr || itemsLayer == nullptr) {
        return;
    }
    const auto lines = _zoneItem->LevelLines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        engine::GameObject& row = engine::Instantiate(*_lineTemplate, *itemsLayer);
        row.SetActive(true);
        PlaceInRow(row, _lineStep, static_cast<int>(i), static_cast<int>(lines.size()));
        _rows.emplace_back(&row);
        const auto levels = lines[i]->Levels();
        for (std::size_t j = 0; j < levels.size(); ++j) {
            engine::GameObject& node = engine::Instantiate(*_itemTemplate, row.transform());
            node.SetActive(true);
            PlaceInRow(node, _itemStep, static_cast<int>(j), static_cast<int>(levels.size()));
            if (auto* item = node.GetComponent<UIDungeonsItem>()) {
                item->Setup(this, levels[j]->Level(), static_cast<int>(i), static_cast<int>(j));
                // The key is (line, level), the same pair the links and the zone point use, so a
                // node is found without searching the rows. A template without a UIDungeonsItem is
                // shown but gets no state and no links.
                _itemsMap[{static_cast<int>(i), static_cast<int>(j)}] =
                    engine::WeakRef<UIDungeonsItem>(item);
            }
        }
    }
    // The layout places rows and nodes in the frames between.
    AfterLayout([this] {
        // Both steps wait, and links come from node positions that are not final in the frame that
        // created the nodes.
        UpdateLinks();
        UpdateItemStates();
    });
}

// AfterLayout drops its action while the panel is inactive, so links asked for before it was
// hidden may never have been drawn. Enabling asks again; UpdateLinks replaces the old links, so a
// repeated run does not double them.
void UIDungeons::OnEnable() {
    if (_engine != nullptr) {
        AfterLayout([this] { UpdateLinks(); });
    }
}

void UIDungeons::AfterLayout(std::function<void()> action) {
    if (_engine == nullptr) {
        return;
    }
    _engine->waits().Frames(
        2,
        [this, action = std::move(action)] {
            // The panel can be hidden during the two frames of waiting, and positions taken then
            // would not be dependable.
            if (gameObject().activeInHierarchy()) {
                action();
            }
        },
        this);
}

UIDungeonsItem* UIDungeons::Node(glm::ivec2 index) const {
    const auto found = _itemsMap.find({index.x, index.y});
    // Null covers both a pair that was never on the map and a node that has since been destroyed.
    return found == _itemsMap.end() ? nullptr : found->second.get();
}

ui::Canvas* UIDungeons::FindCanvas() {
    // The canvas is searched for once and again if the remembered one is gone.
    if (_canvas.get() == nullptr) {
        _canvas = engine::WeakRef<ui::Canvas>(ui::Canvas::Nearest(gameObject()));
    }
    return _canvas.get();
}

// Draws one stretched object per link between neighbouring lines. It starts by destroying the
// earlier links, so it can run after a map rebuild and after enabling alike. The loop stops one
// line short, since the last line leads nowhere.
void UIDungeons::UpdateLinks() {
    if (_zoneItem == nullptr) {
        return;
    }
    for (const engine::WeakRef<engine::GameObject>& link : _lines) {
        if (engine::GameObject* alive = link.get()) {
            engine::Destroy(*alive);
        }
    }
    _lines.clear();
    engine::Transform* linksLayer = _linksLayer.get();
    if (_linkTemplate == nullptr || linksLayer == nullptr) {
        return;
    }
    ui::Canvas* canvas = FindCanvas();
    const float scale = canvas != nullptr ? canvas->transform().lossyScale().y : 1.0F;
    const auto lines = _zoneItem->LevelLines();
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const auto levels = lines[i]->Levels();
        for (std::size_t j = 0; j < levels.size(); ++j) {
            for (const std::int32_t n : levels[j]->NextIndices()) {
                UIDungeonsItem* a = Node({static_cast<int>(i), static_cast<int>(j)});
                UIDungeonsItem* b = Node({static_cast<int>(i) + 1, n});
                // A link can name a level the next line does not have; it is skipped, as
                // DungeonPaths skips it.
                if (a == nullptr || b == nullptr) {
                    continue;
                }
                engine::GameObject& link = engine::Instantiate(*_linkTemplate, *linksLayer);
                link.SetActive(true);
                const glm::vec3 from = a->transform().position();
                const glm::vec3 to = b->transform().position();
                const glm::vec3 d = to - from;
                const float length = glm::length(d);
                // Two nodes at the same spot have no direction, and dividing by their distance
                // would give NaN; the zero vector yields an angle of 0 instead.
                const glm::vec3 u = length > 1e-5F ? d / length : glm::vec3(0.0F);
                link.transform().SetPosition((from + to) * 0.5F);
                // The quarter turn lays the object's vertical axis along the link: for a
                // horizontal link atan2 gives 0, and the object is turned by 90 degrees.
                const float angle = glm::degrees(std::atan2(u.y, u.x)) + 90.0F;
                link.transform().SetRotation(
                    glm::angleAxis(glm::radians(angle), glm::vec3(0.0F, 0.0F, 1.0F)));
                // Positions are in world units and the rect's size is in canvas units: a distance
                // of 300 on a canvas scaled by 1.5 needs a size of 200. A zero scale falls back to
                // the plain distance.
                if (auto* rect = link.GetComponent<ui::RectTransform>()) {
                    rect->SetSizeWithCurrentAnchors(1, scale != 0.0F ? length / scale : length);
                }
                _lines.emplace_back(&link);
            }
        }
    }
}

// Recomputes the state of the nodes from the zone point, so it can be called at any time after the
// map is built.
void UIDungeons::UpdateItemStates() {
    PlayerEntity* player = LocalPlayer();
    const bool inRun = player != nullptr && player->hasZonePoint();
    const glm::ivec2 current =
        inRun ? glm::ivec2(player->zonePoint()->LineIndex, player->zonePoint()->LevelIndex)
              : glm::ivec2(-1, -1);
    for (const auto& [pair, node] : _itemsMap) {
        UIDungeonsItem* item = node.get();
        if (item == nullptr) {
            continue;
        }
        const glm::ivec2 index{pair.first, pair.second};
        using State = UIDungeonsItem::ItemState;
        // The order of the tests counts. The current level may also be among the visited ones and
        // must still show as current. The !inRun branch has to come before the zone point is read,
        // because the player may be null there. Levels further ahead show as Default while a path
        // from the current one reaches them, and as Locked once the chosen route has passed them
        // by.
        if (inRun && index == current) {
            item->UpdateState(State::Current);
        } else if (!inRun) {
            item->UpdateState(State::Default);
        } else if (player->zonePoint()->Visited.contains(index)) {
            item->UpdateState(State::Completed);
        } else if (_zoneItem != nullptr && DungeonPaths::CheckPaths(*_zoneItem, current, index)) {
            item->UpdateState(State::Default);
        } else {
            item->UpdateState(State::Locked);
        }
    }
}

void UIDungeons::ChooseLevel(int lineIndex, int levelIndex) {
    PlayerEntity* player = LocalPlayer();
    if (player == nullptr || !player->hasZonePoint()) {
        return;
    }
    const auto& point = *player->zonePoint();
    const int allowedLine = point.IsCompleted ? point.LineIndex + 1 : point.LineIndex;
    if (lineIndex != allowedLine) {
        return;
    }
    UpdateItemStates();
    // The command wants the position within the current level's links, not the level's own index:
    // with next indices 1 and 3, a tap on level 3 sends 1. The value stays -1 when the tapped
    // level is not among them.
    std::int32_t index = -1;
    if (_zoneItem != nullptr) {
        const auto lines = _zoneItem->LevelLines();
        // The zone point comes from the player's state and is checked against the zone's present
        // size before it is used as an index.
        if (point.LineIndex >= 0 && point.LineIndex < static_cast<int>(lines.size())) {
            const auto levels = lines[static_cast<std::size_t>(point.LineIndex)]->Levels();
            if (point.LevelIndex >= 0 && point.LevelIndex < static_cast<int>(levels.size())) {
                const auto& next =
                    levels[static_cast<std::size_t>(point.LevelIndex)]->NextIndices();
                const auto found = std::find(next.begin(), next.end(), levelIndex);
                if (found != next.end()) {
                    index = static_cast<std::int32_t>(found - next.begin());
                }
            }
        }
    }
    CreateCommand([index](CommandEntity& command) { command.AddMoveToNextLevel(index); });
}

// Publishes a notice and leaves the run just when the notice calls back; until then no command
// exists.
void UIDungeons::ClickLeave() {
    if (_broker == nullptr) {
        return;
    }
    _broker->Publish(LeaveDungeonNotice(_texts, Core::Signals::NotifyContext::Main, [this] {
        CreateCommand([](CommandEntity& command) { command.isLeaveDungeon(true); });
    }));
}

// A failed run goes straight back to the zone list. A successful one gathers the loot of the
// TakeLootResult events present in the context at this moment, merges it by item definition and
// shows it.
void UIDungeons::OnEndPlayZone(PlayerEntity*, bool success) {
    if (!success) {
        SetShown(_zoneListPanel, true);
        SetShown(_mapPanel, false);
        SetShown(_rewardsPanel, false);
        return;
    }
    SetShown(_zoneListPanel, false);
    SetShown(_mapPanel, false);
    // GiveBonusItems hides these buttons, so they are brought back for a new set of rewards.
    SetShown(_rewardButtons, true);
    SetShown(_rewardsPanel, true);
    if (UIPrice* price = _hardPriceView.get(); price != nullptr && _bonusItem != nullptr) {
        price->Setup(_bonusItem->Price(*_contexts));
    }
    _rewards.clear();
    for (GameEventEntity* event :
         _contexts->gameEvent().GetGroup(GameEventMatcher::TakeLootResult()).GetEntities()) {
        for (InventoryEntity* gained : event->takeLootResult()->Items) {
            // Gains without a definition are skipped, which lets the reward code below dereference
            // ItemAsset without a test.
            if (gained == nullptr || !gained->hasAsset() || gained->asset()->Value == nullptr) {
                continue;
            }
            const InventoryScriptableEntity* asset = gained->asset()->Value;
            auto reward =
                std::find_if(_rewards.begin(), _rewards.end(),
                             [asset](const RewardItem& r) { return r.ItemAsset == asset; });
            // The first gain of a definition opens its entry. A counted item starts at 0 because
            // its counts are added below: stacks of 3 and 4 end as one entry of 7.
            if (reward == _rewards.end()) {
                _rewards.push_back({asset, Core::Types::CurrencyNumber(0), asset->IsCount ? 0 : 1});
                reward = _rewards.end() - 1;
            }
            if (asset->IsCount && gained->hasCount()) {
                reward->Count += gained->count()->Value;
            }
            // Currency is summed in the same way, so gains of 50 and 70 show as a single 120.
            if (asset->IsCurrency && gained->hasCurrency()) {
                reward->Amount = Core::Types::CurrencyNumber(reward->Amount.Value() +
                                                             gained->currency()->Value.Value());
            }
        }
    }
    ShowRewards();
}

void UIDungeons::ShowRewards() {
    if (UIListBuilder* list = _rewardsListBuilder.get()) {
        list->UpdateList<UIIconItem, RewardItem>(
            _rewards, [this](int index, UIIconItem& item, const RewardItem& reward) {
                OnSetupLootItemView(index, item, reward);
            });
    }
}

void UIDungeons::OnSetupLootItemView(int, UIIconItem& item, const RewardItem& reward) {
    const InventoryScriptableEntity* asset = reward.ItemAsset;
    // Currency shows its amount in short form and other items show their name. Without a rarity
    // the tile falls back to mid grey.
    const std::string text = asset->IsCurrency
                                 ? reward.Amount.ToShortString()
                                 : (_texts != nullptr ? asset->ViewName(*_texts) : "");
    const glm::vec4 colour = asset->HasRarity && asset->RarityValue != nullptr
                                 ? asset->RarityValue->Color()
                                 : glm::vec4(0.5F, 0.5F, 0.5F, 1.0F);
    item.Setup(asset->Icon(), text, colour);
}

void UIDungeons::ClickRewardsContnue() {
    SetShown(_zoneListPanel, true);
    SetShown(_mapPanel, false);
    SetShown(_rewardsPanel, false);
}

// Showing the ad gives nothing by itself; the bonus is paid from the OnReward subscription made in
// Construct.
void UIDungeons::ClickAdBonus() {
    if (_rewardedAdItem != nullptr) {
        _rewardedAdItem->Show();
    }
}

// This starts the purchase and no more. The bonus waits for the PurchaseSignal of the same item,
// so an attempt that is not completed pays nothing.
void UIDungeons::ClickHardBonus() {
    if (_shop != nullptr && _bonusItem != nullptr) {
        _shop->TryPurchase(*_bonusItem);
    }
}

// Both bonuses end here with their own multiplier. An empty reward list means that nothing is
// pending or that a bonus was already paid, and the call returns.
void UIDungeons::GiveBonusItems(float multiplier) {
    PlayerEntity* player = LocalPlayer();
    if (_rewards.empty() || player == nullptr) {
        return;
    }
    // The run has already paid the rewards once, so just the rest is given: a multiplier of 3 on
    // 100 coins adds 200. Construct's lower limit of 1 keeps this from going negative.
    const float k = multiplier - 1.0F;
    for (RewardItem& reward : _rewards) {
        const InventoryScriptableEntity& asset = *reward.ItemAsset;
        if (asset.IsCurrency) {
            const Core::Types::CurrencyNumber amount(reward.Amount.Value() * k);
            Core::Systems::CurrencyGain::Give(*_contexts, *player, asset, amount.Value());
            reward.Amount = amount;
            continue;
        }
        InventoryEntity& gain = *Core::Components::ContextsExtensions::CreateEntity(
            _contexts->inventory(), *player, asset);
        if (asset.IsCount) {
            // Under the default rounding mode nearbyint takes halves to the even number: a count
            // of 5 with a multiplier of 1.5 gives 2.5 and so 2.
            const auto count =
                static_cast<int>(std::nearbyint(k * static_cast<float>(reward.Count)));
            gain.ReplaceCount(count);
            reward.Count = count;
        } else {
            // A character or an equipment item is given once more, whatever the multiplier.
            gain.ReplaceCount(1);
        }
        // The flag is set after the count, so whatever reacts to it finds the entity complete.
        gain.isGive(true);
    }
    // The rows are redrawn while the entries still exist, now with the bonus amounts. Emptying the
    // list afterwards keeps a second signal from paying again.
    ShowRewards();
    _rewards.clear();
    SetShown(_rewardButtons, false);
}

// The names are the keys under which the visitor sees the fields. Construct checks the multipliers
// once, so they have to hold their final values before it runs.
void UIDungeons::Fields(engine::FieldVisitor& visit) {
    visit("_zoneListPanel", _zoneListPanel);
    visit("_mapPanel", _mapPanel);
    visit("_rewardsPanel", _rewardsPanel);
    visit("_unitsPanel", _unitsPanel);
    visit("_chooseUnitPanel", _chooseUnitPanel);
    visit("_addUnitButton", _addUnitButton);
    visit("_rewardButtons", _rewardButtons);
    visit("_unitsList", _unitsList);
    visit("_rewardsListBuilder", _rewardsListBuilder);
    visit("_lineTemplate", _lineTemplate);
    visit("_itemTemplate", _itemTemplate);
    visit("_linkTemplate", _linkTemplate);
    visit("_itemsLayer", _itemsLayer);
    visit("_linksLayer", _linksLayer);
    visit("_hardPriceView", _hardPriceView);
    visit("_bonusItem", _bonusItem);
    visit("_adsMultiplier", _adsMultiplier);
    visit("_hardMultiplier", _hardMultiplier);
    visit("_lineStep", _lineStep);
    visit("_itemStep", _itemStep);
    visit("_slotStep", _slotStep);
}

}  // namespace UI
