/*
 * Registers three entity indices with two-part keys and answers lookups through them.
 * AddCoreEntityIndices builds a group for each index and gives the index a function that forms the
 * key from an entity. The lookups form their keys with the same helpers, so a stored key and a
 * searched one agree. AddCoreEntityIndices has to run before any lookup, which fetches its index
 * by name.
 */
#include "model/core_entity_indices.hpp"

#include <memory>
#include <stdexcept>
#include <utility>

#include "gen/inventory.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "platform/ecs/entity_index.hpp"
#include "platform/ecs/primary_entity_index.hpp"

namespace Core::Components {
namespace {

// Each name is used once to register an index and once to fetch it. The lookups cast the result
// without a check, so a name must stay paired with its one index type.
constexpr const char* CardItemIndex = "CardItem";
constexpr const char* PrimaryItemIndex = "PrimaryItem";
constexpr const char* AssetItemIndex = "AssetItem";

// (creation index of the card, creation index of the card's owner).
using CardKey = std::pair<int, int>;
// (creation index of the owner, the asset). The asset stands for itself: its identity is
// distinct between assets and stable for the run, which is all the key needs.
using ItemKey = std::pair<int, const InventoryScriptableEntity*>;

using CardItemIndexType = ecs::PrimaryEntityIndex<UnitEntity, CardKey>;
using PrimaryItemIndexType = ecs::PrimaryEntityIndex<InventoryEntity, ItemKey>;
using AssetItemIndexType = ecs::EntityIndex<InventoryEntity, ItemKey>;

// The item must carry a Player component, as the inventory groups below require; the test here
// covers only the player inside it. Without a player there is no owner index to put in a key, so
// it throws.
const PlayerEntity& OwnerOf(const InventoryEntity& item) {
    const PlayerEntity* owner = item.player()->Entity;
    if (owner == nullptr) {
        throw std::invalid_argument("The inventory item " + item.ToString() +
                                    " has a Player component without a player.");
    }
    return *owner;
}

// The unit must carry a CardItem component, which the unit group below requires. An empty one
// throws, because the key is made from the card.
const InventoryEntity& CardOf(const UnitEntity& unit) {
    const InventoryEntity* card = unit.cardItem()->Item;
    if (card == nullptr) {
        throw std::invalid_argument("The unit " + unit.ToString() +
                                    " has a CardItem component without a card.");
    }
    return *card;
}

// A card with creation index 7 whose owner has creation index 2 gets the key (7, 2). The card must
// have an owner, or OwnerOf throws.
CardKey CardKeyOf(const InventoryEntity& card) {
    return {card.creationIndex(), OwnerOf(card).creationIndex()};
}

// The asset is compared by address, so two definitions with equal contents still give different
// keys.
ItemKey ItemKeyOf(const PlayerEntity& owner, const InventoryScriptableEntity* asset) {
    return {owner.creationIndex(), asset};
}

ItemKey ItemKeyOf(const InventoryEntity& item) {
    return ItemKeyOf(OwnerOf(item), item.asset()->Value);
}

}  // namespace

void AddCoreEntityIndices(UnitContext& unit, InventoryContext& inventory) {
    auto& cards = unit.GetGroup(ecs::Matcher::AllOf({UnitMatcher::Asset(), UnitMatcher::CardItem()})
                                    .NoneOf({UnitMatcher::Destroyed()}));
    // The unit is indexed by its card, not by itself: the key comes from the card and the card's
    // owner, which lie in other contexts.
    unit.AddEntityIndex(std::make_unique<CardItemIndexType>(
        CardItemIndex, cards,
        [](UnitEntity* entity, ecs::IComponent*) { return CardKeyOf(CardOf(*entity)); }));

    // Uses the same key as the asset index below but a narrower group, so an item with PrimaryItem
    // belongs to both. Requiring Asset and Player ensures that both halves of the key can be read.
    auto& primaries = inventory.GetGroup(
        ecs::Matcher::AllOf({InventoryMatcher::Asset(), InventoryMatcher::PrimaryItem(),
                             InventoryMatcher::Player()})
            .NoneOf({InventoryMatcher::Destroyed()}));
    inventory.AddEntityIndex(std::make_unique<PrimaryItemIndexType>(
        PrimaryItemIndex, primaries,
        [](InventoryEntity* entity, ecs::IComponent*) { return ItemKeyOf(*entity); }));

    auto& items = inventory.GetGroup(
        ecs::Matcher::AllOf({InventoryMatcher::Asset(), InventoryMatcher::Player()})
            .NoneOf({InventoryMatcher::Destroyed()}));
    // This index is not a primary one: items with the same owner and asset share a key, and a
    // lookup gives them as a set.
    inventory.AddEntityIndex(std::make_unique<AssetItemIndexType>(
        AssetItemIndex, items,
        [](InventoryEntity* entity, ecs::IComponent*) { return ItemKeyOf(*entity); }));
}

// The item needs its Player component here too, because the owner is half of the key; an item
// whose component holds no player throws instead of finding nothing.
UnitEntity* ContextExtensions::GetEntityWithCardItem(UnitContext& context,
                                                     const InventoryEntity& item) {
    auto& index = static_cast<CardItemIndexType&>(context.GetEntityIndex(CardItemIndex));
    return index.GetEntity(CardKeyOf(item));
}

InventoryEntity* ContextExtensions::GetEntityWithPrimaryItem(
    InventoryContext& context, const PlayerEntity& owner, const InventoryScriptableEntity& asset) {
    auto& index = static_cast<PrimaryItemIndexType&>(context.GetEntityIndex(PrimaryItemIndex));
    return index.GetEntity(ItemKeyOf(owner, &asset));
}

const ecs::OrderedSet<InventoryEntity*>& ContextExtensions::GetEntitiesWithAssetItem(
    InventoryContext& context, const PlayerEntity& owner, const InventoryScriptableEntity& asset) {
    // The cast must name the type registered under this name; the two inventory index types share
    // a key type but differ in what they return.
    auto& index = static_cast<AssetItemIndexType&>(context.GetEntityIndex(AssetItemIndex));
    return index.GetEntities(ItemKeyOf(owner, &asset));
}

}  // namespace Core::Components
