/*
 * Fills a test world with one connected state that a save can be checked against: items, a hero,
 * two placements, the player's progress, an objective, a loot item, the points and the camera. The
 * order of creation follows the links, because later entities take pointers to earlier ones: the
 * card before the hero, the hero before the bar's workers, and both before the player's combat
 * units. Links that run both ways are set by hand on each side, so a change to one needs the
 * other.
 */
#include "rich_state.hpp"

#include "services/provide_ad_type.hpp"
#include "tavern/basic_rarity_type.hpp"

namespace Storage::Testing {

using Core::Types::CurrencyNumber;

void BuildRichState(SaveWorld& world) {
    const Assets& a = world.assets;
    PlayerEntity& player = world.player();
    // Links every item to the local player, as a load does with the items it rebuilds.
    auto item = [&](const InventoryScriptableEntity* asset) {
        InventoryEntity* entity = world.contexts.inventory().CreateEntity();
        entity->AddAsset(asset);
        entity->AddPlayer(&player);
        return entity;
    };
    InventoryEntity* gold = item(a.gold);
    gold->AddCurrency(CurrencyNumber(125000.75));
    gold->isPrimaryItem(true);
    InventoryEntity* gems = item(a.gems);
    gems->AddCurrency(CurrencyNumber(42));
    gems->isPrimaryItem(true);
    InventoryEntity* card = item(a.heroCard);
    card->AddLevel(7);
    card->AddRank(2);
    card->AddCount(3);
    card->isPrimaryItem(true);
    card->AddPrice(CurrencyNumber(900), a.gold);
    card->AddUnit(a.hero);  // what the card's definition stamps
    // Not flagged as primary, unlike the three items above, so the state holds both kinds.
    InventoryEntity* helmet = item(a.helmet);
    helmet->AddLevel(4);
    helmet->AddRank(1);
    helmet->AddPrice(CurrencyNumber(150), a.gems);

    // The card's character: a worker wearing the helmet, hurt, with a seed of its own.
    UnitEntity* hero = world.contexts.unit().CreateEntity();
    hero->AddAsset(a.hero);
    hero->AddWorker(nullptr);
    hero->AddHealth(55.5f, 100.0f);
    hero->AddCombatIndex(1);
    // Above 2147483647, the signed 32-bit limit, so the seed has to be kept as unsigned all the
    // way.
    hero->AddSeed(3141592653u);
    hero->AddCardItem(card);
    // The card points back to its unit, as the helmet does below once it is worn.
    card->AddTargetUnit(hero);
    hero->AddEquipment({a.headSlot}, {helmet});
    helmet->AddTargetUnit(hero);

    PlacementEntity* bar = world.contexts.placement().CreateEntity();
    bar->AddAsset(a.bar);
    bar->AddOwnerPoint(a.barPoint);
    bar->AddLevel(12);
    bar->AddRank(2);
    bar->AddBaseRevenue(CurrencyNumber(35));
    bar->AddRevenue(CurrencyNumber(1234.5));
    bar->AddPrice(CurrencyNumber(480), a.gold);
    bar->AddGuestsCapacityPrice(PriceInfo{CurrencyNumber(300), a.gold});
    bar->AddWorkersCapacityPrice(PriceInfo{CurrencyNumber(20), a.gems});
    bar->AddGuestsRank(3);
    bar->AddGuestsRankPrice(CurrencyNumber(5000), a.gold, 4);
    // Has a capacity but no guests, because a load brings seats back empty and seated guests would
    // not survive the round trip.
    bar->AddGuests({}, 8);
    ecs::OrderedSet<UnitEntity*> workers;
    workers.insert(hero);
    bar->AddWorkers(workers, 2);
    // The other side of the bar's worker set: the hero names its placement and its index there.
    hero->AddPlacement(bar);
    hero->AddPlacementIndex(0);
    bar->AddRevenueScale(CurrencyNumber(6));
    bar->AddItemMakingRank(3);
    bar->AddItemMakingRankPrice(CurrencyNumber(750), a.gems, 2);
    // Carries no more than an asset, a point and a level, the sparse counterpart to the bar.
    PlacementEntity* kitchen = world.contexts.placement().CreateEntity();
    kitchen->AddAsset(a.kitchen);
    kitchen->AddOwnerPoint(a.kitchenPoint);
    kitchen->AddLevel(1);

    player.ReplaceRank(9);
    player.AddPrice(CurrencyNumber(10000), a.gold);
    player.AddLastPrice(CurrencyNumber(7500));
    ecs::OrderedSet<glm::ivec2, Vector2IntHash> visited;
    visited.insert(glm::ivec2(0, 0));
    visited.insert(glm::ivec2(0, 1));
    visited.insert(glm::ivec2(1, 3));
    player.AddZonePoint(1, 1, 3, false, visited);
    player.AddRankRewards({2, 3, 5}, 5);
    // Left empty although the hero works at the bar; the hero is among the combat units instead.
    player.AddServiceWorkers({}, 1);
    player.AddCombatUnits(std::vector<InventoryEntity*>{card}, std::vector<UnitEntity*>{hero});
    player.AddObjectiveCounter(17);
    player.AddObjectivesProgress({{a.group, 4}});
    player.AddObjectivesCapacity(3);
    player.AddSafePointState("Tutorial.Build");
    // One hour and one minute before noon. The second is 11:59:00.005, so the fraction of a second
    // has to survive as well.
    player.AddAdsItemsTime({{ProvideAdType::RewardAFKBonus, At(-3600)},
                            {ProvideAdType::RewardItem, At(-60) + std::chrono::milliseconds(5)}});
    player.AddZoneRewards({a.chest});
    player.AddDungeonLevel(4);
    // One string, one double and one integer, so each must come back as its own kind.
    player.AddKeyValueStorage(
        {{"LastTaskIndex", StorageValue(std::in_place_type<std::string>, "objective.serve")},
         {"audio.value", StorageValue(std::in_place_type<double>, 0.25)},
         {"TutorialStep", StorageValue(std::in_place_type<std::int64_t>, 6)}});
    // The same quest twice: the queue is a list, and repeats must not be merged.
    player.AddCustomObjectivesQueue({a.quest, a.quest});

    ObjectiveEntity* quest = world.contexts.objective().CreateEntity();
    quest->AddAsset(a.quest);
    quest->AddPlayer(&player);
    // 0.375 is 3/8, which a float holds exactly, as it does 1.5 and 2.25 below, so no rounding
    // enters a comparison.
    quest->AddProgress(0.375f);
    quest->AddCollectCount(3, 10);
    quest->AddReward(a.gems, 5);
    quest->AddCurrencyReward(a.gold, CurrencyNumber(2500));
    quest->AddComplicate(1.5f, 2.25f);
    quest->isServeGuests(true);
    quest->AddPlacementRankTask(a.barPoint, 3, 1);
    quest->AddIndex(2);
    quest->isDaily(true);

    GameEntity* loot = world.contexts.game().CreateEntity();
    loot->AddLootItem(a.chest);
    loot->AddLootboxCounters({{BasicRarityType::Rare, 2}, {BasicRarityType::Legendary, 1}});
    loot->AddPrice(CurrencyNumber(60), a.gems);
    loot->AddPriceIncreaseLevel(2);

    // The points belong to the world already; they get new components here and are not created.
    world.point(a.barPoint).AddPrice(CurrencyNumber(100), a.gold);
    world.point(a.kitchenPoint).isLock(true);
    world.cameraRig->transform().SetPosition(glm::vec3(12.5f, 0, -3.25f));
}

}  // namespace Storage::Testing
