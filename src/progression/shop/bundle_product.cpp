/*
 * Reads a bundle's loot list on top of the common product fields and hands the loots out on
 * purchase.
 */
#include "progression/shop/bundle_product.hpp"

#include "platform/engine/field_visitor.hpp"
#include "progression/loot/loot_fields.hpp"
#include "progression/loot/loot_grant.hpp"
#include "progression/loot_item.hpp"

namespace Meta {

void BundleProduct::Fields(engine::FieldVisitor& visit) {
    ProductItem::Fields(visit);
    visit("_loots", _loots);
    LootFields::RequireEntries(visit, *this, "_loots", _loots);
}

void BundleProduct::OnPurchase(Contexts& contexts, PlayerEntity& player,
                               engine::Engine& engine) const {
    LootGrant grant(engine);
    // Loots are taken in list order from the shared grant; one listed twice is granted twice, and
    // null entries are skipped.
    for (const LootItem* loot : _loots) {
        if (loot != nullptr) {
            grant.Take(*loot, contexts, player);
        }
    }
}

}  // namespace Meta
