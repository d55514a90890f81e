/*
 * Checks which items guests may order and how the provider makes one when asked for an item that
 * must be in stock. The fixture loads a small set of definitions, copies the provider out of them
 * and connects the copy to the contexts and the engine. Tests then create item entities or
 * placements with lists of items to keep, and query the provider. Items it makes are ready to
 * order, so they show up in the next query for available items.
 */
#include <memory>
#include <vector>

#include "platform/engine/random.hpp"
#include "tavern/providers/assortment_provider.hpp"
#include "tests/tavern/tavern_config_fixture.hpp"

namespace tavern::testing {
namespace {

using Core::Scriptables::AssortmentProvider;
using ::testing::ElementsAre;

class AssortmentProviderTest : public TavernConfigTest {
protected:
    AssortmentProviderTest() {
        Load(R"([{"type": "InventoryScriptableEntity", "id": "item.ale", "fields": {"_id": "ale"}},
                 {"type": "InventoryScriptableEntity", "id": "item.bread", "fields": {"_id": "bread"}},
                 {"type": "InventoryScriptableEntity", "id": "item.cheese", "fields": {"_id": "cheese", "IsCurrency": true}},
                 {"type": "PlacementScriptableEntity", "id": "placement.bar", "fields": {"_id": "bar"}},
                 {"type": "AssortmentProvider", "id": "provider.assortment",
                  "fields": {"_defaultAssortment": ["item.ale"]}}])");
        const auto& asset = Get<AssortmentProvider>("provider.assortment");
        // A constructor cannot use the ASSERT macros, which return from the function, so a
        // mismatch here is recorded and setup goes on.
        EXPECT_THAT(asset.DefaultAssortment(), ElementsAre(item("item.ale")));
        // Construct is called on a copy, which leaves the loaded definition free of links to this
        // test's contexts.
        provider_ = std::make_unique<AssortmentProvider>(asset);
        provider_->Construct(contexts(), engine());
    }

    const InventoryScriptableEntity* item(std::string_view id) const {
        return &Get<InventoryScriptableEntity>(id);
    }

    // Makes an entity of the definition; the lower-case `item` returns the definition itself.
    InventoryEntity& Item(const char* id, bool ready) {
        InventoryEntity& entity = *contexts().inventory().CreateEntity();
        entity.AddAsset(item(id));
        entity.isReadyToOrder(ready);
        return entity;
    }

    // Each call adds a separate placement with its own list, so several calls test how the
    // provider merges lists.
    void Ensuring(std::vector<const InventoryScriptableEntity*> items) {
        PlacementEntity& placement = *contexts().placement().CreateEntity();
        placement.AddAsset(&Get<PlacementScriptableEntity>("placement.bar"));
        placement.AddItemsStorageEnsure(
            std::make_shared<const std::vector<const InventoryScriptableEntity*>>(
                std::move(items)));
    }

    std::unique_ptr<AssortmentProvider> provider_;
};

TEST_F(AssortmentProviderTest, OrderableItemsAreTheLiveReadyOnes) {
    InventoryEntity& ale = Item("item.ale", true);
    Item("item.bread", false);
    // This item is ready but destroyed, so readiness alone is not enough to be offered.
    Item("item.ale", true).isDestroyed(true);
    InventoryEntity& bread = Item("item.bread", true);
    const UnitEntity& guest = *contexts().unit().CreateEntity();
    // The result keeps creation order, and a null guest gives the same list as a real one.
    EXPECT_THAT(provider_->GetAvailableGuestItems(&guest), ElementsAre(&ale, &bread));
    EXPECT_THAT(provider_->GetAvailableGuestItems(nullptr), ElementsAre(&ale, &bread));
    EXPECT_THAT(provider_->GetAvailableItems(), ElementsAre(&ale, &bread));
}

struct DrawCase {
    const char* label;
    float draw;
    const char* item;
};

void PrintTo(const DrawCase& c, std::ostream* os) {
    *os << c.label;
}

class EnsuredItemTest : public AssortmentProviderTest,
                        public ::testing::WithParamInterface<DrawCase> {};

// Two placements keep [ale, bread] and [bread, cheese]: the draw runs over ale, bread, cheese,
// each once.
TEST_P(EnsuredItemTest, DrawsAmongTheKeptDefinitionsEachOnce) {
    Ensuring({item("item.ale"), item("item.bread")});
    Ensuring({item("item.bread"), item("item.cheese")});
    // Scripting the draw fixes the choice, so each case tests the mapping from number to item and
    // not chance.
    engine().random().Script({GetParam().draw});
    InventoryEntity* made = provider_->GetEnsuredGuestItem(nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->asset()->Value, item(GetParam().item));
    EXPECT_TRUE(made->isReadyToOrder());
    // The new item has no owner and lies in no storage, although it was made from a placement's
    // list.
    EXPECT_FALSE(made->hasPlayer());
    EXPECT_FALSE(made->hasStorage());
    EXPECT_THAT(provider_->GetAvailableItems(), ElementsAre(made));
}

// Three candidates split the range into thirds, so 0.5 falls on bread and 0.7 on cheese. If bread
// counted twice there would be four shares, and 0.7 would fall on bread again. A draw of exactly 1
// must give the last item and not run past the end.
INSTANTIATE_TEST_SUITE_P(Draws, EnsuredItemTest,
                         ::testing::Values(DrawCase{"Lowest", 0.0f, "item.ale"},
                                           DrawCase{"Middle", 0.5f, "item.bread"},
                                           DrawCase{"UpperThird", 0.7f, "item.cheese"},
                                           DrawCase{"Highest", 1.0f, "item.cheese"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(AssortmentProviderTest, EnsuredItemIsStampedAndNewEveryCall) {
    // With a single candidate any draw gives the same definition, so nothing is scripted here.
    Ensuring({item("item.cheese")});
    InventoryEntity* first = provider_->GetEnsuredGuestItem(nullptr);
    InventoryEntity* second = provider_->GetEnsuredGuestItem(nullptr);
    EXPECT_NE(first, second);
    // The cheese definition has IsCurrency set, and the entity made from it carries a Currency
    // component as a result.
    EXPECT_TRUE(first->hasCurrency());
    EXPECT_THAT(provider_->GetAvailableItems(), ElementsAre(first, second));
}

TEST_F(AssortmentProviderTest, NothingKeptInStockMakesNoItem) {
    Ensuring({});
    // A null list is accepted like an empty one. Neither adds a candidate, and with no candidates
    // the provider returns null without creating an entity.
    contexts().placement().CreateEntity()->AddItemsStorageEnsure(nullptr);
    EXPECT_EQ(provider_->GetEnsuredGuestItem(nullptr), nullptr);
    EXPECT_EQ(contexts().inventory().count(), 0);
}

}  // namespace
}  // namespace tavern::testing
