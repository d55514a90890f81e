// The shipped game played by the autoplayer for ten game minutes on a fresh data folder, then
// loaded once more: every system of the presentation and of the save feature must have done
// its work (the battle views' in the dungeon runs it plays), every kind of command the
// autoplayer taps must have been carried out, and the game must have logged no error. The
// shipped battle content is checked on its own: spots for every party and level, each one
// tappable through the battle camera, and a battle look for every template that can fight; so
// are the objectives the game hands out: each one can be seen and claimed; and every named
// definition has its name and description in the texts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "combat/levels/battle_level.hpp"
#include "game_host.hpp"
#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/game_event.hpp"
#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "model/assets/definition_identifier.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "model/assets/objective_scriptable_entity.hpp"
#include "model/assets/unit_scriptable_entity.hpp"
#include "platform/ecs/event.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/animator_controller.hpp"
#include "platform/engine/asset_database.hpp"
#include "platform/engine/audio_clip.hpp"
#include "platform/engine/audio_source.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/material.hpp"
#include "platform/engine/physics.hpp"
#include "platform/engine/renderer.hpp"
#include "platform/engine/scene.hpp"
#include "platform/engine/transform.hpp"
#include "platform/l10n/localisation_table.hpp"
#include "presentation/battle/animate_combat_system.hpp"
#include "presentation/battle/bind_units_system.hpp"
#include "presentation/battle/combat_death_view_system.hpp"
#include "presentation/battle/setup_unit_battle_views_system.hpp"
#include "presentation/battle/take_damage_color_flash_system.hpp"
#include "presentation/effects/effects_pool.hpp"
#include "presentation/placement_point_view.hpp"
#include "presentation/placement_view.hpp"
#include "presentation/placements/interact_point.hpp"
#include "presentation/placements/setup_view_by_guest_rank_system.hpp"
#include "presentation/props/storage_view.hpp"
#include "presentation/unit_view.hpp"
#include "progression/objectives/generate_objectives_system.hpp"
#include "progression/objectives/objectives_config.hpp"
#include "run_command.hpp"
#include "tavern/scriptable_info.hpp"

namespace tavern::app {
namespace {

namespace fs = std::filesystem;

// The shipped upgrade and hit effects' pool ids: their templates' names.
constexpr const char* kGradeEffect = "GradeEffect";
constexpr const char* kHitEffect = "HitEffect";

// Counts what the game's systems did, from the components they change (through group events)
// and from what they leave in the scene (read after every frame). It costs the game nothing.
class CoverageProbe : public RunObserver {
public:
    std::map<std::string, long> counts;
    std::set<std::string> clipsPlayed;
    int highestItemMakingRank = 0;
    // The strategy camera, or the battle camera while a battle is on.
    bool strategyCameraIsMain = false;
    std::vector<std::string> animatorWarnings;
    // Game seconds the longest ended battle stayed on the screen before it was left.
    double longestEndedBattle = 0;

    ~CoverageProbe() override {
        for (ecs::Subscription& subscription : subscriptions_) {
            subscription.Unsubscribe();
        }
    }

    void Started(GameHost& host) override {
        Contexts& contexts = host.contexts();
        Added(contexts.unit().GetGroup(UnitMatcher::View()), [this](UnitEntity* unit) {
            // A variant is instantiated under the unit's own object.
            const engine::GameObject* own =
                unit->hasGameObject() ? unit->gameObject()->Target : nullptr;
            const UnitView* view = unit->view()->Target;
            if (own != nullptr && view != nullptr &&
                view->transform().parent() == &own->transform()) {
                ++counts["unit view variant chosen"];
            }
        });
        Added(contexts.unit().GetGroup(UnitMatcher::Step()), [this](UnitEntity* unit) {
            ++counts[unit->hasBattleView() ? "fought with a battle view"
                                           : "fought without a battle view"];
        });
        engine::Engine& engine = host.engine();
        Added(contexts.unit().GetGroup(UnitMatcher::AllOf(
                  {UnitMatcher::Step(), UnitMatcher::StepTarget(), UnitMatcher::BattleView()})),
              [this, &engine](UnitEntity* attacker) {
                  ++counts["attack by a viewed unit"];
                  // The motion runs its course even when the battle's end clears the step
                  // before it is back; a frame of slack for the frame it starts in.
                  using Animate = View::Systems::AnimateCombatSystem;
                  movingUntil_[attacker->battleView()->Target->InstanceId()] =
                      engine.time().time() + 2 * Animate::RunDuration + Animate::StandDuration +
                      kFrameStep;
              });
        Added(contexts.unitEffect().GetGroup(UnitEffectMatcher::AllOf(
                  {UnitEffectMatcher::Target(), UnitEffectMatcher::TakeDamage()})),
              [this](UnitEffectEntity* hit) {
                  const UnitEntity* target = hit->target()->Value;
                  if (target != nullptr && target->hasBattleView()) {
                      ++counts["hit on a viewed unit"];
                  }
              });
        Added(contexts.unit().GetGroup(UnitMatcher::MovementPath()),
              [this](UnitEntity*) { ++counts["movement path computed"]; });
        Removed(contexts.unit().GetGroup(UnitMatcher::MovementComplete()), [this](UnitEntity* u) {
            if (!u->hasMovementPath()) {
                ++counts["arrived walk cleaned up"];
            }
        });
        Removed(contexts.unit().GetGroup(UnitMatcher::PlacementIndex()), [this](UnitEntity* u) {
            if (u->isEnabled() && !u->hasPlacementIndex() && !u->hasPlacement()) {
                ++counts["seat of a leaving guest freed"];
            }
        });
        Added(contexts.placement().GetGroup(PlacementMatcher::UpdateView()),
              [this](PlacementEntity*) { ++counts["placement view requested"]; });
        Removed(contexts.placement().GetGroup(PlacementMatcher::UpdateView()),
                [this](PlacementEntity* placement) {
                    if (placement->hasUpdateView() || !placement->hasView() ||
                        placement->view()->Target == nullptr ||
                        placement->view()->PrefabIndex < 0) {
                        return;
                    }
                    ++counts["placement view swapped in"];
                    const int index = placement->view()->PrefabIndex;
                    const auto before = viewIndex_.find(placement->creationIndex());
                    if (before != viewIndex_.end() && before->second != index) {
                        ++counts["placement view swapped for another"];
                    }
                    viewIndex_[placement->creationIndex()] = index;
                });
        Removed(contexts.placement().GetGroup(PlacementMatcher::View()),
                [this](PlacementEntity* placement) {
                    if (!placement->hasView() && placement->isDestroyed()) {
                        ++counts["view of a destroyed placement removed"];
                    }
                });
        Removed(contexts.player().GetGroup(PlayerMatcher::Loaded()), [this](PlayerEntity* p) {
            if (!p->isLoaded()) {
                ++counts["loaded flag cleared"];
            }
        });
        Added(contexts.unit().GetGroup(UnitMatcher::OrderComplete()),
              [this, &contexts](UnitEntity* guest) { CheckServer(contexts, *guest); });
        Added(contexts.gameEvent().GetGroup(GameEventMatcher::AFKRevenue()),
              [this](GameEventEntity*) { ++counts["offline revenue computed"]; });
        Added(contexts.command().GetGroup(CommandMatcher::Success()),
              [this](CommandEntity* c) { ++counts[std::string("carried: ") + CommandKind(*c)]; });
        for (const auto& [kind, matcher] : Commands()) {
            const std::string name = kind;
            Added(contexts.command().GetGroup(matcher), [this, name](CommandEntity* command) {
                if (command->hasPlayer()) {
                    ++counts["issued: " + name];
                }
            });
        }
    }

    void AfterFrame(GameHost& host) override {
        Contexts& contexts = host.contexts();
        for (UnitEntity* unit : contexts.unit().GetEntities()) {
            if (unit->hasWorker() && unit->hasView() && unit->view()->Target != nullptr) {
                Track(unit->view()->Target->HandsSocket(), "tray in a worker's hands");
            }
        }
        for (PlacementEntity* placement : contexts.placement().GetEntities()) {
            if (placement->hasItemMakingRank()) {
                highestItemMakingRank =
                    std::max(highestItemMakingRank, placement->itemMakingRank()->Value);
            }
            const PlacementView* view = placement->hasView() ? placement->view()->Target : nullptr;
            if (view == nullptr) {
                continue;
            }
            for (int seat = 0; const auto* point = view->GetGuestPoint(seat); ++seat) {
                Track(point->EatPoint, "tray at a guest's seat");
            }
            const auto* shelf = view->gameObject().GetComponent<View::Behaviors::StorageView>();
            if (shelf != nullptr && placement->hasItemsStorage()) {
                for (const InventoryEntity* item : placement->itemsStorage()->Items) {
                    const engine::GameObject* model = shelf->ShownObject(item);
                    if (model != nullptr && shown_.insert(model->InstanceId()).second) {
                        ++counts["item model shown on a shelf"];
                    }
                }
            }
        }
        if (const auto* pool = View::Behaviors::EffectsPool::Instance(host.engine())) {
            const int idle = pool->IdleCount(kGradeEffect);
            // The first request hands one copy out and puts the reserves on the stack.
            if (idle < idleEffects_ || (idleEffects_ == 0 && idle > 0)) {
                ++counts["effect taken from the pool"];
            } else if (idle > idleEffects_) {
                ++counts["effect returned to the pool"];
            }
            idleEffects_ = idle;
        }
        WatchBattle(host);
        if (contexts.game().hasUIAudioSource()) {
            engine::AudioSource* source = contexts.game().uIAudioSource()->Value;
            for (const engine::AudioPlay& play : source->oneShots()) {
                clipsPlayed.insert(play.clip != nullptr ? play.clip->id() : "(none)");
            }
            source->ClearPlays();
        }
    }

    void Stopped(GameHost& host) override {
        Contexts& contexts = host.contexts();
        for (const std::string& line : host.engine().log().Lines(engine::LogType::Warning)) {
            if (line.starts_with("Animator")) {
                animatorWarnings.push_back(line);
            }
        }
        counts["guest rank of a viewed placement read"] += static_cast<long>(
            host.container().Resolve<View::Systems::SetupViewByGuestRankSystem>().placementsRead());
        for (GameEntity* site : contexts.game().GetEntities()) {
            const View::Behaviors::PlacementPointView* point =
                site->hasPlacementPointView() ? site->placementPointView()->Value : nullptr;
            if (point != nullptr && site->hasPlacement() && point->_defaultView != nullptr &&
                !point->_defaultView->activeSelf() && point->_additionalView != nullptr &&
                point->_additionalView->activeSelf()) {
                ++counts["building site shows its placement"];
            }
        }
        GameContext& game = contexts.game();
        if (game.hasStrategyCamera() && game.hasBattleCamera() && game.hasUIAudioSource() &&
            game.hasMainCamera()) {
            // The autoplayed dungeon run may end the ten minutes in a battle, shown by the
            // battle camera.
            const bool inBattle = game.localEntity() != nullptr && game.localEntity()->hasCombat();
            const engine::Camera* strategy = game.strategyCamera()->Value;
            const engine::Camera* battle = game.battleCamera()->Value;
            const engine::Camera* shown = inBattle ? battle : strategy;
            const engine::Camera* hidden = inBattle ? strategy : battle;
            strategyCameraIsMain =
                game.mainCamera()->Value == shown && shown->gameObject().activeSelf() &&
                !hidden->gameObject().activeSelf() &&
                &game.uIAudioSource()->Value->transform() == &shown->transform().GetChild(0);
        }
    }

private:
    using Matchers = std::vector<std::pair<const char*, ecs::Matcher>>;

    // The commands the autoplayer taps.
    static Matchers Commands() {
        return {{"TakeRevenue", CommandMatcher::TakeRevenue()},
                {"UpgradePlacement", CommandMatcher::UpgradePlacement()},
                {"AttachWorker", CommandMatcher::AttachWorker()},
                {"AttachServiceWorker", CommandMatcher::AttachServiceWorker()},
                {"BuildPlacement", CommandMatcher::BuildPlacement()},
                {"UpgradeGuestsCapacity", CommandMatcher::UpgradeGuestsCapacity()},
                {"UpgradeGuestsRank", CommandMatcher::UpgradeGuestsRank()},
                {"UpgradeItemsMakingCapacity", CommandMatcher::UpgradeItemsMakingCapacity()}};
    }

    static std::string CommandKind(const CommandEntity& command) {
        for (const auto& [kind, matcher] : Commands()) {
            if (matcher.Matches(command)) {
                return kind;
            }
        }
        return "other";
    }

    template <class TEntity, class Handler>
    void Added(ecs::Group<TEntity>& group, Handler handler) {
        subscriptions_.push_back(group.OnEntityAdded.Subscribe(
            [handler](auto&, TEntity* entity, int, auto*) { handler(entity); }));
    }
    template <class TEntity, class Handler>
    void Removed(ecs::Group<TEntity>& group, Handler handler) {
        subscriptions_.push_back(group.OnEntityRemoved.Subscribe(
            [handler](auto&, TEntity* entity, int, auto*) { handler(entity); }));
    }

    // One of those serving a guest (two may have taken its order) stands where its seat says
    // a worker serves from.
    void CheckServer(Contexts& contexts, UnitEntity& guest) {
        const PlacementEntity* placement =
            guest.hasPlacement() ? guest.placement()->Target : nullptr;
        if (placement == nullptr || !placement->hasView() || !guest.hasPlacementIndex() ||
            placement->view()->Target == nullptr) {
            return;
        }
        const auto* seat = placement->view()->Target->GetGuestPoint(guest.placementIndex()->Value);
        bool onTarget = false;
        bool byWorker = false;
        for (UnitEntity* worker : contexts.unit().GetEntities()) {
            if (worker->hasClient() && worker->client()->Target == &guest &&
                worker->hasGameObject() && seat != nullptr && seat->ServeTarget != nullptr) {
                byWorker = true;
                const glm::vec3 at = worker->gameObject()->Target->transform().position();
                onTarget = onTarget || glm::distance(at, seat->ServeTarget->position()) < 0.05F;
            }
        }
        // The tutorial's guest is served by the player's tap on its bubble, from no seat.
        if (!byWorker) {
            return;
        }
        ++counts[onTarget ? "served from the seat's serve target" : "served from elsewhere"];
    }

    // A tray comes when the slot gains a child and goes when it has none again.
    void Track(const engine::Transform* slot, const std::string& what) {
        if (slot == nullptr) {
            return;
        }
        const bool holds = slot->childCount() > 0;
        bool& held = holding_[slot->InstanceId()];
        if (holds && !held) {
            ++counts[what + " shown"];
        } else if (!holds && held) {
            ++counts[what + " hidden"];
        }
        held = holds;
    }

    // What a battle shows, read after every frame: views on their spots while they do not
    // step, the attack state and the flash as they begin, hit effects leaving and coming back,
    // graves, the battle scene and camera, and what is left once the battle or the run is over.
    void WatchBattle(GameHost& host) {
        engine::Engine& engine = host.engine();
        Contexts& contexts = host.contexts();
        if (bind_ == nullptr) {
            bind_ = engine.FindObjectOfType<View::Systems::BindUnitsSystem>();
            animate_ = engine.FindObjectOfType<View::Systems::AnimateCombatSystem>();
            graves_ = engine.FindObjectOfType<View::Systems::CombatDeathViewSystem>();
            flash_ = engine.FindObjectOfType<View::Systems::TakeDamageColorFlashSystem>();
            if (bind_ == nullptr || animate_ == nullptr || graves_ == nullptr ||
                flash_ == nullptr) {
                return;
            }
        }
        const GameEntity* game = contexts.game().localEntity();
        const bool inBattle = game != nullptr && game->hasCombat();
        const PlayerEntity* player = contexts.player().localEntity();
        const bool inRun = player != nullptr && player->hasZonePoint();
        for (UnitEntity* unit : contexts.unit().GetEntities()) {
            const UnitView* view = unit->hasBattleView() ? unit->battleView()->Target : nullptr;
            if (view == nullptr) {
                continue;
            }
            // A battle that ended its run stays on the screen, its enemies with it, until the
            // player leaves it; the party's views go with the run.
            if (!inRun && (!inBattle || !unit->isEnemy())) {
                ++counts["battle view outside a run"];
            }
            if (!inBattle && unit->isEnemy()) {
                ++counts["enemy view after its battle"];
            }
            const engine::Transform* spot = bind_->spots.Home(*unit);
            // A view is made after the frame's placing, and stands on its spot from the next.
            const bool placed = !placed_.insert(view->InstanceId()).second;
            const auto moving = movingUntil_.find(view->InstanceId());
            const bool still = !unit->isStep() && (moving == movingUntil_.end() ||
                                                   engine.time().time() >= moving->second);
            if (placed && inBattle && still && view->gameObject().activeSelf() && spot != nullptr) {
                const bool home =
                    glm::distance(view->transform().position(), spot->position()) < 1e-3F;
                ++counts[home ? "battle view on its spot" : "battle view off its spot"];
            }
            if (engine::Animator* animator = view->Animator()) {
                for (const engine::AnimatorCall& call : animator->calls()) {
                    if (call.kind == engine::AnimatorCall::Kind::CrossFade &&
                        call.name == animate_->_attackStateName) {
                        ++counts["attack state played"];
                    }
                }
                animator->ClearCalls();
            }
            const auto& materials = view->Materials();
            if (!materials.empty() &&
                std::all_of(materials.begin(), materials.end(), [this](const auto& material) {
                    return material->GetColor("_Emit") == flash_->_flashColor;
                })) {
                ++counts["flash shown"];
            }
        }
        const std::size_t graves = graves_->graveCount();
        if (graves > graves_seen_) {
            counts["grave laid"] += static_cast<long>(graves - graves_seen_);
        }
        graves_seen_ = graves;
        if (!inBattle && graves > 0) {
            ++counts["grave after its battle"];
        }
        if (const auto* pool = View::Behaviors::EffectsPool::Instance(host.engine())) {
            const int idle = pool->IdleCount(kHitEffect);
            if (idle < idleHits_ || (idleHits_ == 0 && idle > 0)) {
                ++counts["hit effect taken from the pool"];
            } else if (idle > idleHits_) {
                ++counts["hit effect returned to the pool"];
            }
            idleHits_ = idle;
        }
        int battleScenes = 0;
        for (const engine::Scene* scene : engine.scenes()) {
            battleScenes += scene->name() == "Cellar" || scene->name() == "Crypt" ? 1 : 0;
        }
        if (battleScenes > battleScenes_) {
            ++counts["battle scene loaded"];
        } else if (battleScenes < battleScenes_) {
            ++counts["battle scene unloaded"];
        }
        battleScenes_ = battleScenes;
        if (inBattle && game->isCombatEnd()) {
            const double now = engine.time().time();
            endedSince_ = endedSince_ < 0 ? now : endedSince_;
            longestEndedBattle = std::max(longestEndedBattle, now - endedSince_);
        } else {
            endedSince_ = -1;
        }
        if (inBattle) {
            GameContext& cameras = contexts.game();
            const engine::Camera* battle = cameras.battleCamera()->Value;
            const bool shown = cameras.mainCamera()->Value == battle &&
                               battle->gameObject().activeSelf() && battleScenes == 1;
            ++counts[shown ? "battle frame through the battle camera" : "battle frame unseen"];
        }
    }

    std::vector<ecs::Subscription> subscriptions_;
    View::Systems::BindUnitsSystem* bind_ = nullptr;
    View::Systems::AnimateCombatSystem* animate_ = nullptr;
    View::Systems::CombatDeathViewSystem* graves_ = nullptr;
    View::Systems::TakeDamageColorFlashSystem* flash_ = nullptr;
    // Objects and entities are kept by their ids, never their addresses: a view or an entity
    // made after another was destroyed may take its memory (entities are reused).
    std::set<std::int32_t> placed_;
    // The game time at which each view that attacked is back home.
    std::map<std::int32_t, double> movingUntil_;
    std::size_t graves_seen_ = 0;
    int idleHits_ = 0;
    int battleScenes_ = 0;
    double endedSince_ = -1;
    std::map<std::int32_t, bool> holding_;
    std::set<std::int32_t> shown_;
    std::map<int, int> viewIndex_;
    int idleEffects_ = 0;
};

// Reads the shipped battle content as the game has it once its scene is up.
class BattleContentProbe : public RunObserver {
public:
    std::vector<std::string> faults;
    std::size_t partySpots = 0;
    std::size_t enemySpots = 0;
    std::size_t longestEnemyList = 0;
    int fighters = 0;
    int bosses = 0;

    void Started(GameHost& host) override {
        engine::Engine& engine = host.engine();
        const auto* bind = engine.FindObjectOfType<View::Systems::BindUnitsSystem>();
        const auto* animate = engine.FindObjectOfType<View::Systems::AnimateCombatSystem>();
        if (bind == nullptr || animate == nullptr || !host.contexts().game().hasBattleCamera()) {
            faults.push_back("no battle spots or battle camera in the scene");
            return;
        }
        partySpots = bind->spots._pointsA.size();
        enemySpots = bind->spots._pointsB.size();
        if (animate->spots._pointsA != bind->spots._pointsA ||
            animate->spots._pointsB != bind->spots._pointsB) {
            faults.push_back("the attack's spots are not the views' spots");
        }
        CheckTaps(engine, *host.contexts().game().battleCamera()->Value, bind->spots);
        for (const BattleLevel* level : engine.assets().FindAll<BattleLevel>()) {
            longestEnemyList = std::max(longestEnemyList, level->Units().size());
            for (const UnitScriptableEntity* unit : level->Units()) {
                CheckFighter(*unit, animate->_attackStateName);
            }
        }
        for (const InventoryScriptableEntity* card :
             engine.assets().FindAll<InventoryScriptableEntity>()) {
            if (card->HasUnit && card->UnitAsset != nullptr) {
                CheckFighter(*card->UnitAsset, animate->_attackStateName);
            }
        }
    }

private:
    // A tap at each spot's screen point through the battle camera meets the tap sphere of a
    // view standing there before anything else.
    void CheckTaps(engine::Engine& engine, const engine::Camera& camera,
                   const View::Systems::BattleSpots& spots) {
        std::vector<std::pair<const engine::Transform*, engine::GameObject*>> probes;
        for (const auto* list : {&spots._pointsA, &spots._pointsB}) {
            for (const engine::Transform* spot : *list) {
                engine::GameObject& probe =
                    engine.activeScene()->CreateGameObject("TapProbe " + spot->gameObject().name());
                probe.transform().SetPosition(spot->position());
                probe.AddComponent<engine::SphereCollider>().radius =
                    View::Systems::SetupUnitBattleViewsSystem::TapRadius;
                probes.emplace_back(spot, &probe);
            }
        }
        for (const auto& [spot, probe] : probes) {
            const glm::vec3 screen = camera.WorldToScreenPoint(spot->position());
            const bool onScreen = screen.z > 0 && screen.x > 0 && screen.y > 0 &&
                                  screen.x < static_cast<float>(engine.screen().width) &&
                                  screen.y < static_cast<float>(engine.screen().height);
            const auto hit = engine.physics().Raycast(camera.ScreenPointToRay({screen.x, screen.y}),
                                                      camera.farClipPlane);
            if (!onScreen || !hit || &hit->gameObject() != probe) {
                faults.push_back("spot " + spot->gameObject().name() + " is not tappable");
            }
        }
        for (const auto& entry : probes) {
            engine::Destroy(*entry.second);
        }
    }

    void CheckFighter(const UnitScriptableEntity& unit, const std::string& attackState) {
        if (!checked_.insert(&unit).second) {
            return;
        }
        ++fighters;
        bosses += unit.IsBoss ? 1 : 0;
        // A fighter without health falls at the first hit, and one without damage cannot win.
        if (!unit.HasHealth || unit.HealthMaxValue <= 0 || !unit.HasDamage ||
            unit.DamageValue <= 0 || !unit.HasArmor) {
            faults.push_back(unit.id() + " lacks health, damage or armour");
        }
        if (unit.ViewVariants().empty()) {
            faults.push_back(unit.id() + " has no view variant");
        }
        for (const engine::GameObject* variant : unit.ViewVariants()) {
            const std::string name = unit.id() + "'s " + variant->name();
            const auto* animator = variant->GetComponentInChildren<engine::Animator>(true);
            const engine::AnimatorController* controller =
                animator != nullptr ? animator->controller : nullptr;
            const engine::AnimatorLayerDefinition* base =
                controller != nullptr && !controller->layers.empty() ? &controller->layers[0]
                                                                     : nullptr;
            const auto* idle = base != nullptr ? base->Find("BattleIdle") : nullptr;
            if (idle == nullptr || !idle->loop || base->Find("Locomotion") == nullptr ||
                base->Find(attackState) == nullptr || !controller->floats.contains("Speed") ||
                !controller->ints.contains("BinSeed")) {
                faults.push_back(name + " lacks a battle controller");
            }
            const auto renderers =
                variant->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true);
            if (renderers.empty()) {
                faults.push_back(name + " has no skinned renderer");
            }
            for (const engine::SkinnedMeshRenderer* renderer : renderers) {
                const engine::Material* material = renderer->sharedMaterial();
                if (material == nullptr || !material->HasColor("_Emit")) {
                    faults.push_back(name + " has a material without _Emit");
                }
            }
        }
    }

    std::set<const UnitScriptableEntity*> checked_;
};

// Reads the objectives the opening and the generator's pool hand out, as the game has them once
// its scene is up.
class ObjectiveContentProbe : public RunObserver {
public:
    std::vector<std::string> faults;
    int objectives = 0;

    void Started(GameHost& host) override {
        const engine::AssetDatabase& assets = host.engine().assets();
        std::vector<const ObjectiveScriptableEntity*> handedOut;
        for (const auto* config : assets.FindAll<Objectives::Scriptables::ObjectivesConfig>()) {
            handedOut.insert(handedOut.end(), config->FirstObjectives().begin(),
                             config->FirstObjectives().end());
        }
        for (const auto* generator :
             assets.FindAll<Objectives::Systems::GenerateObjectivesSystem>()) {
            handedOut.insert(handedOut.end(), generator->Pool().begin(), generator->Pool().end());
        }
        for (const ObjectiveScriptableEntity* objective : handedOut) {
            ++objectives;
            // The quests tab lists no daily objective and nothing else claims one: handed out,
            // it would hold one of the player's few slots for good once done.
            if (objective->IsDaily) {
                faults.push_back(objective->id() + " is daily: never listed, never claimed");
            }
        }
    }
};

// Reads the texts of every named definition (its identifier forms the keys) as the game has
// them once its scene is up: a key without a text shows as nothing where it is named.
class DefinitionTextsProbe : public RunObserver {
public:
    std::vector<std::string> missing;
    int definitions = 0;

    void Started(GameHost& host) override {
        const engine::AssetDatabase& assets = host.engine().assets();
        const auto& texts = host.container().Resolve<l10n::LocalisationTable>();
        const auto check = [&](const std::string& name, const std::string& descr) {
            ++definitions;
            for (const std::string& key : {name, descr}) {
                if (!texts.GetText(key)) {
                    missing.push_back(key);
                }
            }
        };
        for (const ScriptableInfo* info : assets.FindAll<ScriptableInfo>()) {
            check(info->ViewNameId(), info->ViewDescriptionId());
        }
        for (const DefinitionIdentifier* definition : assets.FindAll<DefinitionIdentifier>()) {
            check(definition->ViewNameId(), definition->ViewDescriptionId());
        }
    }
};

class ShippedGameCoverageTest : public ::testing::Test {
protected:
    // Its own folder per process: test runs of other checkouts may share the temporary folder.
    ShippedGameCoverageTest()
        : data_(fs::path(::testing::TempDir()) /
                ("tavern_shipped_coverage_" + std::to_string(::getpid()))) {
        fs::remove_all(data_);
    }
    ~ShippedGameCoverageTest() override {
        std::error_code ignored;
        fs::remove_all(data_, ignored);
    }

    int Run(double minutes, RunObserver& probe) {
        RunOptions options;
        options.minutes = minutes;
        options.autoplay = true;
        options.assets = TAVERN_DEFAULT_ASSETS_DIR;
        options.data = data_;
        out_.str({});
        err_.str({});
        return RunGame(options, out_, err_, &probe);
    }

    // The position the save's "Camera" entry holds, or nothing when it holds none.
    std::vector<double> SavedCameraPosition() const {
        std::ifstream in(data_ / "SavedData.dat", std::ios::binary);
        const nlohmann::json save = nlohmann::json::parse(in, nullptr, false);
        const nlohmann::json* entities = nullptr;
        if (save.is_object() && save.contains("Contexts") && save["Contexts"].contains("Camera")) {
            entities = &save["Contexts"]["Camera"]["Entities"];
        }
        if (entities == nullptr || !entities->is_array() || entities->size() != 1) {
            return {};
        }
        const nlohmann::json model =
            nlohmann::json::parse((*entities)[0]["SimpleModelJson"].get<std::string>());
        const nlohmann::json& position = model["Position"];
        return {position["x"].get<double>(), position["y"].get<double>(),
                position["z"].get<double>()};
    }

    // Moves the player's last leave in the save a year back, as if they came back much later.
    void LeaveLongAgo() const {
        const fs::path file = data_ / "SavedData.dat";
        nlohmann::json save;
        {
            std::ifstream in(file, std::ios::binary);
            save = nlohmann::json::parse(in);
        }
        nlohmann::json& player = save["Contexts"]["Player"]["Entities"][0]["ComponentsJson"];
        nlohmann::json leave = nlohmann::json::parse(player["LastLeave"].get<std::string>());
        std::string time = leave["Time"].get<std::string>();
        time.replace(0, 4, std::to_string(std::stoi(time.substr(0, 4)) - 1));
        leave["Time"] = time;
        player["LastLeave"] = leave.dump();
        std::ofstream(file, std::ios::binary | std::ios::trunc) << save.dump();
    }

    fs::path data_;
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(ShippedGameCoverageTest, TenAutoplayedMinutesUseEverySystemAndCarryEveryCommand) {
    CoverageProbe fresh;
    ASSERT_EQ(Run(10, fresh), 0) << out_.str() << err_.str();
    EXPECT_EQ(err_.str().find("game error"), std::string::npos) << err_.str();
    EXPECT_NE(out_.str().find("tavern: new game"), std::string::npos) << out_.str();
    const std::vector<double> camera = SavedCameraPosition();
    LeaveLongAgo();
    // Loading the save again tears the placements down and pays for the time away.
    CoverageProbe reloaded;
    ASSERT_EQ(Run(0.1, reloaded), 0) << out_.str() << err_.str();
    EXPECT_EQ(err_.str().find("game error"), std::string::npos) << err_.str();

    for (const std::string what : {"unit view variant chosen",
                                   "movement path computed",
                                   "arrived walk cleaned up",
                                   "seat of a leaving guest freed",
                                   "placement view requested",
                                   "placement view swapped in",
                                   "guest rank of a viewed placement read",
                                   "tray in a worker's hands shown",
                                   "tray in a worker's hands hidden",
                                   "tray at a guest's seat shown",
                                   "tray at a guest's seat hidden",
                                   "item model shown on a shelf",
                                   "effect taken from the pool",
                                   "effect returned to the pool",
                                   "loaded flag cleared",
                                   "issued: TakeRevenue",
                                   "issued: UpgradePlacement",
                                   "issued: AttachWorker",
                                   "issued: AttachServiceWorker",
                                   "issued: BuildPlacement",
                                   "issued: UpgradeGuestsCapacity",
                                   "issued: UpgradeItemsMakingCapacity",
                                   "carried: TakeRevenue",
                                   "carried: UpgradePlacement",
                                   "carried: AttachWorker",
                                   "carried: AttachServiceWorker",
                                   "carried: BuildPlacement",
                                   "carried: UpgradeGuestsCapacity",
                                   "carried: UpgradeGuestsRank"}) {
        EXPECT_GT(fresh.counts[what], 0) << what;
    }
    EXPECT_EQ(fresh.counts["served from elsewhere"], 0);
    // Raising the item-making rank is carried without a Success flag; the rank tells.
    EXPECT_GE(fresh.highestItemMakingRank, 2);
    EXPECT_TRUE(fresh.strategyCameraIsMain);
    // The upgrade effect's sound (escalating within its time-out), the kitchen fire's, the
    // door's and the tray's.

    for (const std::string clip : {"clip.grade", "clip.fire", "clip.door"}) {
        EXPECT_EQ(fresh.clipsPlayed.count(clip), 1U) << clip;
    }
    EXPECT_TRUE(fresh.clipsPlayed.count("clip.tray") + fresh.clipsPlayed.count("clip.tray.clink") >
                0);
    // The rig glides over what is selected, at its own height.
    ASSERT_EQ(camera.size(), 3U);
    EXPECT_EQ(camera[1], 0);

    // The dungeon's battles, seen.
    for (const std::string what :
         {"fought with a battle view", "attack by a viewed unit", "attack state played",
          "hit on a viewed unit", "flash shown", "hit effect taken from the pool",
          "hit effect returned to the pool", "grave laid", "battle view on its spot",
          "battle scene loaded", "battle frame through the battle camera"}) {
        EXPECT_GT(fresh.counts[what], 0) << what;
    }
    for (const std::string what :
         {"fought without a battle view", "battle view off its spot", "battle view outside a run",
          "enemy view after its battle", "grave after its battle", "battle frame unseen"}) {
        EXPECT_EQ(fresh.counts[what], 0) << what;
    }
    // The ten minutes may end in the middle of an attack or of a battle.
    EXPECT_NEAR(fresh.counts["attack state played"], fresh.counts["attack by a viewed unit"], 1);
    EXPECT_NEAR(fresh.counts["flash shown"], fresh.counts["hit on a viewed unit"], 1);
    EXPECT_NEAR(fresh.counts["battle scene unloaded"], fresh.counts["battle scene loaded"], 1);
    EXPECT_TRUE(fresh.clipsPlayed.count("clip.battle.step") > 0);
    EXPECT_TRUE(fresh.clipsPlayed.count("clip.battle.hit") +
                    fresh.clipsPlayed.count("clip.battle.hit.heavy") >
                0);
    EXPECT_THAT(fresh.animatorWarnings, ::testing::IsEmpty());
    // The outcome is read and the battle left, also when it ended the run: no zone can be
    // entered while it is on.
    EXPECT_LT(fresh.longestEndedBattle, 10.0);

    for (const std::string what : {"view of a destroyed placement removed",
                                   "offline revenue computed", "placement view swapped in"}) {
        EXPECT_GT(reloaded.counts[what], 0) << what;
    }
}

TEST_F(ShippedGameCoverageTest,
       TheBattleSpotsCoverEveryPartyAndLevelAndEveryFighterHasALookAndStats) {
    BattleContentProbe probe;
    ASSERT_EQ(Run(0.01, probe), 0) << out_.str() << err_.str();
    EXPECT_THAT(probe.faults, ::testing::IsEmpty());
    EXPECT_GE(probe.partySpots, 3U) << "the dungeon screen's party";
    EXPECT_GT(probe.longestEnemyList, 0U);
    EXPECT_GE(probe.enemySpots, probe.longestEnemyList);
    EXPECT_GT(probe.fighters, 0);
    EXPECT_GT(probe.bosses, 0);
}

TEST_F(ShippedGameCoverageTest, EveryNamedDefinitionHasItsNameAndDescriptionInTheTexts) {
    DefinitionTextsProbe probe;
    ASSERT_EQ(Run(0.01, probe), 0) << out_.str() << err_.str();
    EXPECT_GT(probe.definitions, 0);
    EXPECT_THAT(probe.missing, ::testing::IsEmpty());
}

TEST_F(ShippedGameCoverageTest, EveryObjectiveHandedOutIsOneTheQuestsTabListsAndClaims) {
    ObjectiveContentProbe probe;
    ASSERT_EQ(Run(0.01, probe), 0) << out_.str() << err_.str();
    EXPECT_GT(probe.objectives, 0);
    EXPECT_THAT(probe.faults, ::testing::IsEmpty());
}

}  // namespace
}  // namespace tavern::app
