#pragma once

#include "frame/live_entity.hpp"
#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"

namespace engine {
class Animator;
}
namespace l10n {
class LocalisationTable;
}
namespace ui {
class Image;
class Text;
}  // namespace ui

namespace UI {

class UIListBuilder;
class UIPrice;
class UIRank;

// The panel of one equipment item: level against its cap, rank, upgrade price, what a fuse
// pays and what each of its abilities does at that level; its buttons upgrade the item or fuse
// it into currency.
class UIInventoryItemPanel : public engine::Component,
                             public IInventoryLevelListener,
                             public IInventoryRankListener,
                             public IInventoryPriceListener {
public:
    using ConstructDeps = di::Deps<Contexts, l10n::LocalisationTable>;
    void Construct(Contexts& contexts, const l10n::LocalisationTable& texts);

    UIInventoryItemPanel();

    void Open();
    void Setup(InventoryEntity* item);
    void Close();
    void ClickUpgrade();
    void ClickFuse();
    InventoryEntity* Item() const { return _entity.Get(); }

    void OnLevel(InventoryEntity* item, std::int32_t level) override;
    void OnRank(InventoryEntity* item, std::int32_t rank) override;
    void OnPrice(InventoryEntity* item, const Core::Types::CurrencyNumber& amount,
                 const InventoryScriptableEntity* currency) override;

    void Fields(engine::FieldVisitor& visit) override;

    engine::WeakRef<engine::GameObject> _root;
    engine::WeakRef<engine::Animator> _animator;
    engine::WeakRef<ui::Image> _icon;
    engine::WeakRef<ui::Text> _name;
    engine::WeakRef<ui::Image> _border;
    engine::WeakRef<ui::Text> _level;
    engine::WeakRef<UIRank> _rankView;
    engine::WeakRef<UIPrice> _gradePrice;
    engine::WeakRef<UIPrice> _fuseView;

private:
    void CleanupEntity();
    void UpdateAbilities(InventoryEntity* item);
    CommandEntity& NewCommand();

    Contexts* _contexts = nullptr;
    const l10n::LocalisationTable* _texts = nullptr;
    // Known by its creation index as well: a piece fused from this panel is destroyed while the
    // panel still shows it, and its entity may come back as another piece.
    Common::LiveEntity<InventoryEntity> _entity;
    engine::WeakRef<UIListBuilder> _abilityList;
};

}  // namespace UI
