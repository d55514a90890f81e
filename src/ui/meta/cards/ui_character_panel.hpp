/*
 * Declares the panel as its own listener for what it shows: the On methods receive changes from
 * the card or its unit, the Click methods and ToggleMax react to buttons, and the private Update
 * methods redraw what several of them share. The public weak references are the widgets exposed
 * through Fields, while the private members hold the selection and the injected services. The unit
 * pointer follows the card's target unit.
 */
#pragma once

#include <vector>

#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "gen/unit.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"
#include "ui/choosers/i_request_choose_item_reciever.hpp"
#include "ui/elements/ui_entity_linked_element.hpp"

// Only pointers and weak references to these types appear below, so declarations suffice and the
// full headers stay in the .cpp.
class EquipmentSlot;
class UnitScriptableEntity;

namespace Core::Scriptables {
class CoreConfig;
}
namespace engine {
class Animator;
}
namespace l10n {
class LocalisationTable;
}
namespace ui {
class Button;
class Graphic;
class Image;
class RectTransform;
class Text;
}  // namespace ui

namespace UI {

class UIEquipmentItemView;
class UIGameplayButton;
class UIListBuilder;
class UIPrice;
class UIRank;

// The detail panel of one unit card: the unit's level against its cap, rank, stats and
// equipment, and the buttons that level the card (one level or as many as the balance buys),
// raise its rank with duplicates, fuse a copy and fit an item into a slot. Every button makes
// a command; the panel follows the outcome through its listeners only.
class UICharacterPanel : public engine::Component,
                         public ITargetUnitListener,
                         public IInventoryPriceListener,
                         public ICountListener,
                         public IInventoryRankListener,
                         public IUnitLevelListener,
                         public IUnitRankListener,
                         public IHealthListener,
                         public IArmorListener,
                         public IDamageListener,
                         public IUnitEquipmentListener,
                         public IRevenueBonusListener,
                         public IRevenueBonusRemovedListener,
                         public IRequestChooseItemReciever {
public:
    using ConstructDeps =
        di::Deps<Contexts, const Core::Scriptables::CoreConfig, l10n::LocalisationTable>;
    // Takes references but keeps pointers, so the arguments have to outlive the panel. It must run
    // before ChooseCharacter, which reads the texts and contexts.
    void Construct(Contexts& contexts, const Core::Scriptables::CoreConfig& coreConfig,
                   const l10n::LocalisationTable& texts);

    UICharacterPanel();

    void ChooseCharacter(UIEntityLinkedElement<InventoryEntity>& item);
    void ClickUpgrade();
    void ClickRankUpgrade();
    void ClickFuse();
    void ToggleMax();
    void Close();
    void HideDescr();
    void RequestChooseSlotItem(const EquipmentSlot* slot);
    // Opens the description bubble of the i-th ability, or closes it when it is open.
    void ShowDescr(int abilityItemIndex);
    // Null until a card is chosen and again after Close.
    InventoryEntity* Card() const { return _cardItem; }
    bool MaxState() const { return _maxState; }

    void OnTargetUnit(InventoryEntity* card, UnitEntity* unit) override;
    void OnPrice(InventoryEntity* card, const Core::Types::CurrencyNumber& amount,
                 const InventoryScriptableEntity* currency) override;
    void OnCount(InventoryEntity* card, std::int32_t value) override;
    // Rank of the card: refreshes the copy counter and the rank button.
    void OnRank(InventoryEntity* card, std::int32_t rank) override;
    void OnLevel(UnitEntity* unit, std::int32_t level) override;
    // Rank of the unit: refreshes the stars, revenue and price. The two OnRank overloads are told
    // apart by the entity type alone.
    void OnRank(UnitEntity* unit, std::int32_t rank) override;
    void OnHealth(UnitEntity* unit, float value, float maxValue) override;
    void OnArmor(UnitEntity* unit, float value) override;
    void OnDamage(UnitEntity* unit, float value) override;
    void OnEquipment(UnitEntity* unit, const std::vector<const EquipmentSlot*>& slots,
                     const std::vector<InventoryEntity*>& items) override;
    void OnRevenueBonus(UnitEntity* unit, float value) override;
    void OnRevenueBonusRemoved(UnitEntity* unit) override;
    void OnChooseItem(InventoryEntity* item) override;

    void Fields(engine::FieldVisitor& visit) override;

    engine::WeakRef<engine::GameObject> _root;
    engine::WeakRef<engine::Animator> _animator;
    engine::WeakRef<ui::Text> _name;
    engine::WeakRef<ui::Image> _iconImage;
    std::vector<engine::WeakRef<ui::Graphic>> _rarityColorImages;
    engine::WeakRef<ui::Text> _level;
    engine::WeakRef<UIRank> _uiRank;
    engine::WeakRef<ui::Text> _health;
    engine::WeakRef<ui::Text> _armor;
    engine::WeakRef<ui::Text> _damage;
    engine::WeakRef<ui::Text> _revenue;
    // Visible only in MAX mode and with a wallet found, as "+" and the number of levels.
    engine::WeakRef<ui::Text> _gradeLevels;
    engine::WeakRef<UIGameplayButton> _gradeButton;
    engine::WeakRef<ui::Button> _rankGradeButton;
    engine::WeakRef<UIPrice> _rankGradeView;
    // Each view is matched to an item by its own Slot(), so their order in the vector has no
    // effect.
    std::vector<engine::WeakRef<UIEquipmentItemView>> _equipmentItems;
    engine::WeakRef<engine::GameObject> _chooseItemPanel;
    engine::WeakRef<ui::RectTransform> _descrRect;
    engine::WeakRef<ui::Text> _descrText;
    engine::WeakRef<engine::GameObject> _maxEnabledImage;
    engine::WeakRef<engine::GameObject> _maxDisabledImage;

private:
    CommandEntity* NewCommand();
    void UpdatePrice();
    void UpdateAbilities();
    const UnitScriptableEntity* UnitTemplate() const;
    void UpdateCount(InventoryEntity& card);
    void UpdateRevenueValue(UnitEntity& unit);
    void CleanupCard();
    void CleanupViewUnit();

    bool _maxState = false;
    // Index of the ability whose bubble is open, or -1 for none; ShowDescr compares against it to
    // treat a second tap as closing.
    int _descrAbilityIndex = -1;
    Contexts* _contexts = nullptr;
    const Core::Scriptables::CoreConfig* _coreConfig = nullptr;
    const l10n::LocalisationTable* _texts = nullptr;
    // Not owned. While it is set, the panel's card listeners are registered on it, so change it
    // only through ChooseCharacter and CleanupCard.
    InventoryEntity* _cardItem = nullptr;
    // Not owned, and may be null while a card is chosen, because a card can lack a target unit.
    UnitEntity* _viewUnit = nullptr;
    // Looked up in Construct through GetComponent, hence missing from Fields.
    engine::WeakRef<UIListBuilder> _abilitiesListBuilder;
};

}  // namespace UI
