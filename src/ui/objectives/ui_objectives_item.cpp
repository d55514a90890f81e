/*
 * Binds a list element to one objective entity and keeps its texts, amount, fill, icon and
 * complete mark in step with the objective's components. Setup links the entity, registers the
 * element as a listener and calls the same handlers with the values already present, so the first
 * drawing and later changes share one path. The task handlers write an amount and fill in the text
 * tags through ProcessTexts. OnClear undoes the registrations, and Click hands the element to its
 * owning list. Construct must come first, because handlers use the contexts and texts it stores.
 */
#include "ui/objectives/ui_objectives_item.hpp"

#include <any>

#include "gen/contexts.hpp"
#include "gen/placement.hpp"
#include "gen/placement/placement_entity_indices.hpp"
#include "gen/player.hpp"
#include "model/assets/objective_scriptable_entity.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/l10n/localisation_table.hpp"
#include "platform/ui/graphic.hpp"
#include "tavern/placement_point.hpp"

namespace UI {

namespace {

// Replaces every occurrence of `tag` in `text`.
std::string ReplaceTag(std::string text, const std::string& tag, const std::string& value) {
    // The search resumes behind the inserted value, so a value that contains the tag is not
    // expanded again. In "Reach <VALUE>" with value "5" the tag is found at 6, the text becomes
    // "Reach 5" and the search goes on from 7. The tag must not be empty.
    for (std::size_t at = text.find(tag); at != std::string::npos;
         at = text.find(tag, at + value.size())) {
        text.replace(at, tag.size(), value);
    }
    return text;
}

std::string Ratio(std::int64_t current, std::int64_t target) {
    return std::to_string(current) + "/" + std::to_string(target);
}

std::string PointName(const PlacementPoint* point, const l10n::LocalisationTable& texts) {
    return point != nullptr ? point->ViewName(texts).value_or("") : "";
}

}  // namespace

UIObjectivesItem::UIObjectivesItem() {
    AddMessageHandler("Click", [this] { Click(); });
}

void UIObjectivesItem::Click() {
    if (engine::GameObject* list = Owner()) {
        // The argument is stored as a UIObjectivesItem pointer, also for a derived element, and
        // the list's any_cast asks for exactly that type.
        list->SendMessage("OpenItem", std::any(this));
    }
}

void UIObjectivesItem::Construct(Contexts& contexts, const l10n::LocalisationTable& texts) {
    _contexts = &contexts;
    _texts = &texts;
}

// A missing table or an unknown key gives an empty text, so callers need no check of their own.
std::string UIObjectivesItem::Localised(const std::string& key) const {
    if (_texts == nullptr) {
        return "";
    }
    return _texts->GetText(key).value_or("");
}

std::string UIObjectivesItem::ViewName() const {
    const ObjectiveEntity* objective = TargetEntity();
    if (objective == nullptr || !objective->hasAsset() || objective->asset()->Value == nullptr) {
        return "";
    }
    return Localised(objective->asset()->Value->ViewNameId());
}

std::string UIObjectivesItem::ViewDescr() const {
    const ObjectiveEntity* objective = TargetEntity();
    if (objective == nullptr || !objective->hasAsset() || objective->asset()->Value == nullptr) {
        return "";
    }
    return Localised(objective->asset()->Value->ViewDescriptionId());
}

void UIObjectivesItem::Setup(UIEntity* uiEntity, ObjectiveEntity* target) {
    // The link comes first, because ViewName and ViewDescr reach the objective through
    // TargetEntity.
    UIEntityLinkedElement::Setup(uiEntity, target);
    if (ui::Text* name = _name.get()) {
        name->SetText(ViewName());
    }
    // The listeners are added for all task kinds, also those the objective lacks at this moment,
    // so a component that appears later is shown too.
    target->AddProgressListener(this);
    target->AddCollectCountListener(this);
    target->AddCollectCurrencyListener(this);
    target->AddPlayerRankTaskListener(this);
    // The handler reads the task component again from the entity, so it is called only when that
    // component exists.
    if (target->hasPlayerRankTask()) {
        const auto& task = *target->playerRankTask();
        OnPlayerRankTask(target, task.TargetRank, task.StartRank);
    }
    target->AddPlacementRankTaskListener(this);
    if (target->hasPlacementRankTask()) {
        const auto& task = *target->placementRankTask();
        OnPlacementRankTask(target, task.Target, task.TargetRank, task.StartRank);
    }
    target->AddBuildPlacementTaskListener(this);
    if (target->hasBuildPlacementTask()) {
        OnBuildPlacementTask(target, target->buildPlacementTask()->Point);
    }
    target->AddCompleteListener(this);
    if (ui::Image* icon = _iconImage.get()) {
        icon->SetSprite(target->hasAsset() && target->asset()->Value != nullptr
                            ? target->asset()->Value->Icon()
                            : nullptr);
    }
    // Cleared first, since the element may have shown a completed objective before; the completion
    // check at the end sets it again when needed.
    if (engine::GameObject* mark = _completeMark.get()) {
        mark->SetActive(false);
    }
    if (target->hasProgress()) {
        OnProgress(target, target->progress()->Amount);
    }
    if (target->hasCollectCount()) {
        OnCollectCount(target, target->collectCount()->Current, target->collectCount()->Target);
    }
    if (target->hasCollectCurrency()) {
        const auto& task = *target->collectCurrency();
        OnCollectCurrency(target, task.Current, task.Amount, task.Currency);
    }
    // Comes after the mark was reset and the amounts were drawn, so that completion has the last
    // word on both.
    if (target->isComplete()) {
        OnComplete(target);
    }
}

void UIObjectivesItem::OnClear() {
    // The target is used without a null check, so this must run while an objective is still
    // linked. The base class's clearing therefore comes last.
    ObjectiveEntity* target = TargetEntity();
    // Each removal is guarded because the entity may no longer have that listener component.
    if (target->hasProgressListener()) {
        target->RemoveProgressListener(this);
    }
    if (target->hasCollectCountListener()) {
        target->RemoveCollectCountListener(this);
    }
    if (target->hasCollectCurrencyListener()) {
        target->RemoveCollectCurrencyListener(this);
    }
    if (target->hasPlayerRankTaskListener()) {
        target->RemovePlayerRankTaskListener(this);
    }
    if (target->hasPlacementRankTaskListener()) {
        target->RemovePlacementRankTaskListener(this);
    }
    if (target->hasBuildPlacementTaskListener()) {
        target->RemoveBuildPlacementTaskListener(this);
    }
    if (target->hasCompleteListener()) {
        target->RemoveCompleteListener(this);
    }
    UIEntityLinkedElement::OnClear();
}

void UIObjectivesItem::SetAmount(const std::string& text) {
    if (ui::Text* amount = _amount.get()) {
        amount->SetText(text);
    }
}

// Starts from the localised texts each time, not from those on screen. Once "<VALUE>" has been
// replaced by "10" on screen the tag is gone, and a later change to 20 would find nothing to
// replace.
void UIObjectivesItem::ProcessTexts(const TextHandler& handler) {
    if (ui::Text* descr = _descr.get()) {
        descr->SetText(handler(ViewDescr()));
    }
    if (ui::Text* name = _name.get()) {
        name->SetText(handler(ViewName()));
    }
}

void UIObjectivesItem::OnProgress(ObjectiveEntity*, float amount) {
    if (ui::Image* fill = _amountImage.get()) {
        // Assigned unchanged, so the amount has to be a fraction in the image's own fill scale.
        fill->fillAmount = amount;
    }
}

void UIObjectivesItem::OnCollectCurrency(ObjectiveEntity*,
                                         const Core::Types::CurrencyNumber& current,
                                         const Core::Types::CurrencyNumber& amount,
                                         const InventoryScriptableEntity*) {
    // Both sides use the short currency form, and the description gets the same string, so the
    // target reads alike in both places.
    SetAmount(current.ToShortString() + "/" + amount.ToShortString());
    const std::string value = amount.ToShortString();
    ProcessTexts([&](const std::string& text) { return ReplaceTag(text, "<VALUE>", value); });
}

void UIObjectivesItem::OnCollectCount(ObjectiveEntity*, int32_t current, int32_t target) {
    // The amount shows progress while the tag takes just the target: 3 of 10 reads "3/10" and puts
    // "10" into the texts.
    SetAmount(Ratio(current, target));
    const std::string value = std::to_string(target);
    ProcessTexts([&](const std::string& text) { return ReplaceTag(text, "<VALUE>", value); });
}

void UIObjectivesItem::OnPlayerRankTask(ObjectiveEntity* entity, int32_t targetRank, int32_t) {
    const PlayerEntity* owner = entity->hasPlayer() ? entity->player()->Entity : nullptr;
    // An objective without an owner, or an owner without a rank, counts as rank 0.
    const std::int32_t rank = owner != nullptr && owner->hasRank() ? owner->rank()->Value : 0;
    SetAmount(Ratio(rank, targetRank));
    // Taken from the component and not from the parameter, so the entity must have its rank task
    // whenever this handler runs.
    const std::string value = std::to_string(entity->playerRankTask()->TargetRank);
    ProcessTexts([&](const std::string& text) { return ReplaceTag(text, "<VALUE>", value); });
}

void UIObjectivesItem::OnPlacementRankTask(ObjectiveEntity* entity, const PlacementPoint* target,
                                           int32_t targetRank, int32_t) {
    // A rank is counted in levels: the placement's level against the levels the rank needs.
    const PlacementEntity* placement =
        target != nullptr ? GetEntityWithOwnerPoint(contexts().placement(), target) : nullptr;
    // A placement that is not found, or has no level, counts as level 0, so the task can be shown
    // before the site is built.
    const std::int32_t level =
        placement != nullptr && placement->hasLevel() ? placement->level()->Value : 0;
    const std::int32_t perRank =
        placement != nullptr && placement->hasAsset() && placement->asset()->Value != nullptr
            ? placement->asset()->Value->LevelsPerRank()
            : 0;
    // The first rank needs no levels, hence the minus one: with 10 levels per rank and target rank
    // 3 the goal is 10 * 2 = 20, and a placement at level 14 reads "14/20". The cast widens the
    // factor before the multiplication, so the product is not computed in 32 bits.
    SetAmount(Ratio(level, static_cast<std::int64_t>(perRank) * (targetRank - 1)));
    const std::string name = PointName(target, texts());
    const std::string value = std::to_string(entity->placementRankTask()->TargetRank);
    ProcessTexts([&](const std::string& text) {
        // The name goes in first, so the value replacement runs over the text with the name
        // already in it.
        return ReplaceTag(ReplaceTag(text, "<NAME>", name), "<VALUE>", value);
    });
}

void UIObjectivesItem::OnBuildPlacementTask(ObjectiveEntity*, const PlacementPoint* point) {
    // Built means that the placement context has an entity for this point; the amount is then
    // "1/1", otherwise "0/1". A null point counts as not built.
    const bool built =
        point != nullptr && GetEntityWithOwnerPoint(contexts().placement(), point) != nullptr;
    SetAmount(Ratio(built ? 1 : 0, 1));
    const std::string name = PointName(point, texts());
    ProcessTexts([&](const std::string& text) { return ReplaceTag(text, "<NAME>", name); });
}

void UIObjectivesItem::OnComplete(ObjectiveEntity* entity) {
    if (engine::GameObject* mark = _completeMark.get()) {
        mark->SetActive(true);
    }
    // A build task's amount reads the site, not the task: the build that completes it leaves
    // the task as it was, so the amount is read again rather than left at 0/1 by the mark.
    if (entity != nullptr && entity->hasBuildPlacementTask()) {
        OnBuildPlacementTask(entity, entity->buildPlacementTask()->Point);
    }
}

void UIObjectivesItem::Fields(engine::FieldVisitor& visit) {
    // UIObjectivePanel calls this before visiting its own fields, so a field added here appears in
    // the detail panel as well.
    visit("_iconImage", _iconImage);
    visit("_name", _name);
    visit("_descr", _descr);
    visit("_amount", _amount);
    visit("_amountImage", _amountImage);
    visit("_completeMark", _completeMark);
}

}  // namespace UI
