/*
 * Keeps one build panel in step with the selected site and sends the build command for it.
 * Construct subscribes to selection, placement, site, rank and lock changes, and each of them ends
 * in Open or Close. OnSelection stores the site's entity and its config, which Open, BuildItem and
 * the subscriptions then share, while _isOpen tells a first opening from a refresh. A build
 * doesn't close the panel itself: a command that succeeds removes the selection, and that removal
 * closes it.
 */
#include "ui/tavern/ui_choose_building.hpp"

#include <memory>

#include "gen/command.hpp"
#include "gen/game.hpp"
#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "gen/ui.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "model/command/command_success_listener.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/selectable.hpp"
#include "tavern/formulas/placement_context_extensions.hpp"
#include "tavern/placement_point.hpp"
#include "ui/widgets/panel_animation.hpp"
#include "ui/widgets/ui_price.hpp"

namespace UI {

namespace {

constexpr const char* kRankText = "You need tavern rank ";

}  // namespace

UIChooseBuilding::UIChooseBuilding() {
    AddMessageHandler("ClickBuild", [this] { ClickBuild(); });
    AddMessageHandler("ClickClose", [this] { ClickClose(); });
    AddMessageHandler("BuildItem", [this](const std::any& index) {
        // A message without an argument builds the first variant. An argument has to hold exactly
        // an int, or std::any_cast throws.
        BuildItem(index.has_value() ? std::any_cast<int>(index) : 0);
    });
}

// Defined here because the header only forward-declares CommandSuccessListener, and destroying its
// unique_ptr needs the complete type.
UIChooseBuilding::~UIChooseBuilding() = default;

void UIChooseBuilding::Construct(Contexts& contexts, const l10n::LocalisationTable& texts) {
    _contexts = &contexts;
    _texts = &texts;
    auto& selection = contexts.uI().GetGroup(UIMatcher::Selection());
    // Added covers a selection made from nothing, updated a switch straight from one entity to
    // another. Both go through OnSelection, so the panel follows without closing in between.
    _selectionAdded = selection.OnEntityAdded.Subscribe(
        [this](ecs::Group<UIEntity>&, UIEntity*, int, ecs::IComponent*) { OnSelection(); });
    _selectionUpdated = selection.OnEntityUpdated.Subscribe(
        [this](ecs::Group<UIEntity>&, UIEntity*, int, ecs::IComponent*, ecs::IComponent*) {
            OnSelection();
        });
    _selectionRemoved = selection.OnEntityRemoved.Subscribe(
        [this](ecs::Group<UIEntity>&, UIEntity*, int, ecs::IComponent*) { Close(); });
    _placementAdded =
        contexts.placement()
            .GetGroup(PlacementMatcher::OwnerPoint())
            .OnEntityAdded.Subscribe([this](ecs::Group<PlacementEntity>&,
                                            PlacementEntity* placement, int, ecs::IComponent*) {
                // A placement that now owns the shown point means the site is no longer free,
                // whoever built there. The null test matters before a first selection, when no
                // point is stored.
                if (_pointConfig != nullptr && placement->ownerPoint()->Value == _pointConfig) {
                    Close();
                }
            });
    // A site that goes (a load rebuilds them) takes its panel with it.
    _pointRemoved = contexts.game()
                        .GetGroup(GameMatcher::PlacementPoint())
                        .OnEntityRemoved.Subscribe([this](ecs::Group<GameEntity>&, GameEntity* site,
                                                          int, ecs::IComponent*) {
                            if (site == _pointEntity) {
                                // Cleared before Close so that no pointer to the removed site
                                // stays behind for a later comparison or PointEntity call.
                                _pointEntity = nullptr;
                                Close();
                            }
                        });
    // The open panel shows whether its site can be built now: a rank reached or a lock lifted
    // while it is open shows at once, as on the site's marker.
    _rankChanged =
        contexts.player()
            .GetGroup(PlayerMatcher::Rank())
            .OnEntityUpdated.Subscribe([this](ecs::Group<PlayerEntity>&, PlayerEntity* player, int,
                                              ecs::IComponent*, ecs::IComponent*) {
                // Another player's rank has no effect on this panel. Open on an open panel only
                // refreshes its contents.
                if (_isOpen && player == _contexts->player().localEntity()) {
                    Open();
                }
            });
    // An entity joins this group when it gains its lock and leaves when it loses it, so added and
    // removed stand for locking and unlocking. It also leaves when its placement point goes. Open
    // then finds no valid site and closes.
    auto& locked = contexts.game().GetGroup(
        GameMatcher::AllOf({GameMatcher::PlacementPoint(), GameMatcher::Lock()}));
    auto followLock = [this](GameEntity* site) {
        if (_isOpen && site == _pointEntity) {
            Open();
        }
    };
    _lockAdded =
        locked.OnEntityAdded.Subscribe([followLock](ecs::Group<GameEntity>&, GameEntity* site, int,
                                                    ecs::IComponent*) { followLock(site); });
    _lockRemoved =
        locked.OnEntityRemoved.Subscribe([followLock](ecs::Group<GameEntity>&, GameEntity* site,
                                                      int, ecs::IComponent*) { followLock(site); });
    // Brings the animator in line with _isOpen, which starts as false.
    if (engine::Animator* animator = _animator.get(); animator != nullptr && !_paramName.empty()) {
        animator->SetBool(_paramName, false);
    }
}

void UIChooseBuilding::OnDestroy() {
    // The callbacks capture this while the groups belong to the contexts, so a subscription left
    // in place could call into a destroyed panel.
    _selectionAdded.Unsubscribe();
    _selectionUpdated.Unsubscribe();
    _selectionRemoved.Unsubscribe();
    _placementAdded.Unsubscribe();
    _pointRemoved.Unsubscribe();
    _rankChanged.Unsubscribe();
    _lockAdded.Unsubscribe();
    _lockRemoved.Unsubscribe();
}

void UIChooseBuilding::OnSelection() {
    UI::Components::SelectionComponent* selection = _contexts->uI().selection();
    // The selection can hold an entity of another kind, for which dynamic_cast gives null. The
    // panel then closes, as it does for a site that is disabled or has lost its placement point.
    auto* point = selection != nullptr ? dynamic_cast<GameEntity*>(selection->Entity) : nullptr;
    if (point != nullptr && point->isEnabled() && point->hasPlacementPoint()) {
        _pointEntity = point;
        _pointConfig = point->placementPoint()->Value;
        Open();
    } else {
        Close();
    }
}

// The config is compared as well as the pointer's state: an entity that has since been given
// another point no longer counts as the shown site, and the callers treat that like having none.
GameEntity* UIChooseBuilding::PointEntity() const {
    return _pointEntity != nullptr && _pointEntity->isEnabled() &&
                   _pointEntity->hasPlacementPoint() &&
                   _pointEntity->placementPoint()->Value == _pointConfig
               ? _pointEntity
               : nullptr;
}

// Serves both as opening and as refresh: the contents are written on each call, the animation and
// _onOpen run only on the step from closed to open.
void UIChooseBuilding::Open() {
    GameEntity* point = PointEntity();
    if (point == nullptr || _pointConfig->Variants().empty()) {
        Close();
        return;
    }
    // The first variant is what ClickBuild orders with index 0, so the name and price shown belong
    // to what that button builds.
    const PlacementScriptableEntity& variant = *_pointConfig->Variants().front();
    const PriceInfo price = Core::Components::Placement::ContextExtensions::GetNextBuildPrice(
        _contexts->placement(), *_pointConfig, variant);
    if (ui::Text* name = _name.get()) {
        name->SetText(variant.ViewName(*_texts).value_or(""));
    }
    if (UIPrice* priceView = _price.get()) {
        priceView->Setup(price);
    }
    const PlayerEntity* player = _contexts->player().localEntity();
    const int rank = player != nullptr && player->hasRank() ? player->rank()->Value : 0;
    const bool rankMet = !_pointConfig->HasRequiresRank() || rank >= _pointConfig->RequiresRank();
    // Either cause locks the site, but only a missing rank has a text. With a required rank of 3,
    // a player of rank 2 sees the lock and "You need tavern rank 3". At rank 3 a site with its own
    // lock shows the lock alone. Both cases hide the price and disable the button.
    const bool locked = !rankMet || point->isLock();
    if (ui::Text* rankText = _rank.get()) {
        rankText->gameObject().SetActive(!rankMet);
        if (!rankMet) {
            rankText->SetText(kRankText + std::to_string(_pointConfig->RequiresRank()));
        }
    }
    if (engine::GameObject* lock = _lock.get()) {
        lock->SetActive(locked);
    }
    if (UIPrice* priceView = _price.get()) {
        priceView->gameObject().SetActive(!locked);
    }
    if (ui::Button* button = _buildButton.get()) {
        button->interactable = !locked;
    }
    if (!_isOpen) {
        // Set before the event is raised, so a handler that asks IsOpen gets true.
        SetOpen(true);
        OpenPanel(_root.get(), _animator.get());
        _onOpen.Invoke();
    }
}

void UIChooseBuilding::Close() {
    // Several paths can close the panel for one cause, so repeats have to be harmless: the
    // animation and _onClose run once per opening.
    if (!_isOpen) {
        return;
    }
    SetOpen(false);
    ClosePanel(_animator.get());
    _onClose.Invoke();
}

// Changes the flag and the animator parameter together so they can't drift apart. An empty
// _paramName leaves the animator's bool alone.
void UIChooseBuilding::SetOpen(bool open) {
    _isOpen = open;
    if (engine::Animator* animator = _animator.get(); animator != nullptr && !_paramName.empty()) {
        animator->SetBool(_paramName, open);
    }
}

void UIChooseBuilding::BuildItem(int index) {
    PlayerEntity* player = _contexts->player().localEntity();
    // The site may have gone or changed since the panel was filled, so it is checked again before
    // a command names its config.
    if (player == nullptr || PointEntity() == nullptr) {
        return;
    }
    CommandEntity& command = *_contexts->command().CreateEntity();
    command.AddPlayer(player);
    command.AddBuildPlacement(_pointConfig, index);
    // Made on the first build and reused for later ones. Commands get a raw pointer to it, so it
    // must not be replaced while one is still pending.
    if (_successListener == nullptr) {
        _successListener = std::make_unique<CommandSuccessListener>([this](CommandEntity*) {
            // The selection may already be gone by the time the command succeeds, for example
            // after ClickClose.
            if (_contexts->uI().hasSelection()) {
                _contexts->uI().RemoveSelection();
            }
        });
    }
    command.AddSuccessListener(_successListener.get());
}

void UIChooseBuilding::ClickClose() {
    // Removing the selection already closes the panel through _selectionRemoved. The Close below
    // then returns at once, and does the work only when nothing was selected.
    if (_contexts->uI().hasSelection()) {
        _contexts->uI().RemoveSelection();
    }
    Close();
}

void UIChooseBuilding::Fields(engine::FieldVisitor& visit) {
    visit("_paramName", _paramName);
    visit("_root", _root);
    visit("_animator", _animator);
    visit("_name", _name);
    visit("_price", _price);
    visit("_rank", _rank);
    visit("_lock", _lock);
    visit("_buildButton", _buildButton);
    visit("_onOpen", _onOpen);
    visit("_onClose", _onClose);
}

}  // namespace UI
