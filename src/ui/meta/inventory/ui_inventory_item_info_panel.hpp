#pragma once

#include <vector>

#include "frame/live_entity.hpp"
#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"

namespace l10n {
class LocalisationTable;
}
namespace ui {
class Graphic;
class Image;
class Text;
}  // namespace ui

namespace UI {

class UIListBuilder;
class UIRank;

// The read-only pane of the item tapped in a chooser, with what each of its abilities does;
// its confirm button answers the chooser beside it with that item. Empty whenever it becomes
// active.
class UIInventoryItemInfoPanel : public engine::Component,
                                 public IInventoryLevelListener,
                                 public IInventoryRankListener {
public:
    using ConstructDeps = di::Deps<Contexts, l10n::LocalisationTable>;
    void Construct(Contexts& contexts, const l10n::LocalisationTable& texts);

    UIInventoryItemInfoPanel();

    void Setup(InventoryEntity* item);
    // Shows no piece: forgets the one shown and hides what only a piece fills.
    void Clear();
    void ClickChoose();
    InventoryEntity* Item() const { return _entity.Get(); }

    void OnLevel(InventoryEntity* item, std::int32_t level) override;
    void OnRank(InventoryEntity* item, std::int32_t rank) override;

    void Fields(engine::FieldVisitor& visit) override;

    engine::WeakRef<ui::Image> _icon;
    engine::WeakRef<ui::Image> _rarityImage;
    engine::WeakRef<ui::Text> _viewName;
    engine::WeakRef<ui::Text> _viewRarity;
    std::vector<engine::WeakRef<ui::Graphic>> _rarityColoredItems;
    engine::WeakRef<ui::Text> _level;
    engine::WeakRef<UIRank> _uiRank;
    std::vector<engine::WeakRef<engine::GameObject>> _emptyHiddens;
    // One text item per ability.
    engine::WeakRef<UIListBuilder> _abilityList;

protected:
    void OnEnable() override;

private:
    void CleanupEntity();
    void ShowEmptyHiddens(bool shown);

    Contexts* _contexts = nullptr;
    const l10n::LocalisationTable* _texts = nullptr;
    // Known by its creation index as well: the pane keeps its piece while the chooser is
    // closed, and a piece fused meanwhile may come back as another one.
    Common::LiveEntity<InventoryEntity> _entity;
};

}  // namespace UI
