#pragma once

#include <functional>
#include <string>

#include "gen/objective.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/object.hpp"
#include "ui/elements/ui_entity_linked_element.hpp"

class Contexts;

namespace l10n {
class LocalisationTable;
}

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace UI {

// A running objective in the objectives list: its icon, name, description with the task's
// values filled in, the progress fill and amount, and the completion mark, kept current by
// listeners on the objective's task components.
class UIObjectivesItem : public UIEntityLinkedElement<ObjectiveEntity>,
                         public IProgressListener,
                         public ICollectCurrencyListener,
                         public ICollectCountListener,
                         public IPlayerRankTaskListener,
                         public IPlacementRankTaskListener,
                         public IBuildPlacementTaskListener,
                         public ICompleteListener {
public:
    using TextHandler = std::function<std::string(const std::string&)>;

    UIObjectivesItem();

    using ConstructDeps = di::Deps<Contexts, l10n::LocalisationTable>;
    void Construct(Contexts& contexts, const l10n::LocalisationTable& texts);

    void Setup(UIEntity* uiEntity, ObjectiveEntity* target) override;
    // The element's tap: tells its list "OpenItem" with itself.
    void Click();

    // The localised name and description of the objective's template; "" without a text.
    std::string ViewName() const;
    std::string ViewDescr() const;

    void OnProgress(ObjectiveEntity* entity, float amount) override;
    void OnCollectCurrency(ObjectiveEntity* entity, const Core::Types::CurrencyNumber& current,
                           const Core::Types::CurrencyNumber& amount,
                           const InventoryScriptableEntity* currency) override;
    void OnCollectCount(ObjectiveEntity* entity, int32_t current, int32_t target) override;
    void OnPlayerRankTask(ObjectiveEntity* entity, int32_t targetRank, int32_t startRank) override;
    void OnPlacementRankTask(ObjectiveEntity* entity, const PlacementPoint* target,
                             int32_t targetRank, int32_t startRank) override;
    void OnBuildPlacementTask(ObjectiveEntity* entity, const PlacementPoint* point) override;
    void OnComplete(ObjectiveEntity* entity) override;

    void Fields(engine::FieldVisitor& visit) override;

    engine::WeakRef<ui::Image> _iconImage;
    engine::WeakRef<ui::Text> _name;
    engine::WeakRef<ui::Text> _descr;
    engine::WeakRef<ui::Text> _amount;
    engine::WeakRef<ui::Image> _amountImage;
    engine::WeakRef<engine::GameObject> _completeMark;

protected:
    void OnClear() override;

    Contexts& contexts() const { return *_contexts; }
    const l10n::LocalisationTable& texts() const { return *_texts; }

private:
    std::string Localised(const std::string& key) const;
    void SetAmount(const std::string& text);
    // Rewrites the description, then the name, through `handler`; absent labels are skipped.
    void ProcessTexts(const TextHandler& handler);

    Contexts* _contexts = nullptr;
    const l10n::LocalisationTable* _texts = nullptr;
};

}  // namespace UI
