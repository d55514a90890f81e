/*
 * Connects the presentation's classes to the engine in two separate steps. At registration, each
 * class goes under a fixed text name into the component registry or the asset registry, which is
 * how data files reach it. At injection, a component known just by its base class is matched
 * against a list of classes, and the resulting Core::Injection is run against a container. The two
 * lists are kept by hand and differ on purpose: a class can be registered without needing
 * injection, as DoorTrigger and SimpleRandomizer are. No state is kept here between calls.
 */
#include "presentation/presentation_types.hpp"

#include "frame/inject_as.hpp"
#include "platform/di/container.hpp"
#include "platform/engine/asset_type_registry.hpp"
#include "platform/engine/component_registry.hpp"
#include "platform/tween/tween_manager.hpp"
#include "presentation/audio/audio_behavior.hpp"
#include "presentation/audio/audio_installer.hpp"
#include "presentation/audio/play_audio_components.hpp"
#include "presentation/audio/random_pitch_audio_effect.hpp"
#include "presentation/audio/scriptable_audio.hpp"
#include "presentation/audio/timeout_accretion_audio_effect.hpp"
#include "presentation/battle/animate_combat_system.hpp"
#include "presentation/battle/bind_units_system.hpp"
#include "presentation/battle/combat_click_handler.hpp"
#include "presentation/battle/combat_death_view_system.hpp"
#include "presentation/battle/take_damage_color_flash_system.hpp"
#include "presentation/cameras/combat_load_scene_view_system.hpp"
#include "presentation/cameras/setup_cameras_system.hpp"
#include "presentation/effects/effects_pool.hpp"
#include "presentation/effects/particles_targeting.hpp"
#include "presentation/effects/particles_targeting_from_transform.hpp"
#include "presentation/items/hide_placement_order_item_system.hpp"
#include "presentation/items/hide_worker_order_item_system.hpp"
#include "presentation/items/show_placement_order_item_system.hpp"
#include "presentation/items/show_worker_order_item_system.hpp"
#include "presentation/movement/move_to_placement_view_system.hpp"
#include "presentation/placement_point_view.hpp"
#include "presentation/placement_view.hpp"
#include "presentation/placements/interact_point.hpp"
#include "presentation/props/door_trigger.hpp"
#include "presentation/props/placement_view_worker_attachment.hpp"
#include "presentation/props/simple_randomizer.hpp"
#include "presentation/props/storage_view.hpp"
#include "presentation/unit_action_anim.hpp"
#include "presentation/unit_view.hpp"
#include "presentation/units/setup_unit_view_system.hpp"
#include "presentation/units/unit_anim_events_reciever.hpp"
#include "presentation/units/unit_battle_view_helper.hpp"
#include "presentation/units/unit_random_action_anim.hpp"
#include "presentation/units/view_randomizer.hpp"
#include "presentation/view_installer.hpp"

namespace View {

// Both registries are filled in this one call, so it has to run before anything looks up one of
// these names. The using directives let the behaviours and systems be written without their
// namespaces; types in nested namespaces such as Audio keep a qualifier.
void RegisterPresentationTypes(engine::AssetTypeRegistry& assets,
                               engine::ComponentRegistry& components) {
    using namespace View::Behaviors;
    using namespace View::Systems;

    // The text is the key that scene and template files use, and it is not derived from the C++
    // type. Renaming a class therefore leaves old files readable as long as its string stays the
    // same, while changing a string cuts off the files that still hold the old one.
    components.Register<UnitView>("UnitView");
    components.Register<ViewRandomizer>("ViewRandomizer");
    components.Register<UnitAnimEventsReciever>("UnitAnimEventsReciever");
    components.Register<UnitBattleViewHelper>("UnitBattleViewHelper");
    components.Register<PlacementView>("PlacementView");
    components.Register<PlacementPointView>("PlacementPointView");
    components.Register<InteractPoint>("InteractPoint");
    // The systems from here on are registered as components as well, so a scene can carry them
    // like any other behaviour.
    components.Register<MoveToPlacementViewSystem>("MoveToPlacementViewSystem");
    components.Register<SetupUnitViewSystem>("SetupUnitViewSystem");
    components.Register<ShowWorkerOrderItemSystem>("ShowWorkerOrderItemSystem");
    components.Register<HideWorkerOrderItemSystem>("HideWorkerOrderItemSystem");
    components.Register<ShowPlacementOrderItemSystem>("ShowPlacementOrderItemSystem");
    components.Register<HidePlacementOrderItemSystem>("HidePlacementOrderItemSystem");
    components.Register<SetupCamerasSystem>("SetupCamerasSystem");
    components.Register<CombatLoadSceneViewSystem>("CombatLoadSceneViewSystem");
    components.Register<CombatUnloadSceneViewSystem>("CombatUnloadSceneViewSystem");
    components.Register<BindUnitsSystem>("BindUnitsSystem");
    components.Register<AnimateCombatSystem>("AnimateCombatSystem");
    components.Register<CombatDeathViewSystem>("CombatDeathViewSystem");
    components.Register<TakeDamageColorFlashSystem>("TakeDamageColorFlashSystem");
    components.Register<CombatClickHandler>("CombatClickHandler");
    components.Register<EffectsPool>("EffectsPool");
    components.Register<ParticlesTargeting>("ParticlesTargeting");
    components.Register<ParticlesTargetingFromTransform>("ParticlesTargetingFromTransform");
    components.Register<PlacementViewWorkerAttachment>("PlacementViewWorkerAttachment");
    components.Register<StorageView>("StorageView");
    components.Register<DoorTrigger>("DoorTrigger");
    components.Register<SimpleRandomizer>("SimpleRandomizer");
    // The key drops the namespace: Audio::AudioBehavior is stored as plain "AudioBehavior". Two
    // classes with the same short name in different namespaces would ask for the same key, so a
    // new entry needs a short name not yet used in its registry.
    components.Register<Audio::AudioBehavior>("AudioBehavior");
    components.Register<Audio::PlayAudioAtPoolActivate>("PlayAudioAtPoolActivate");
    components.Register<Audio::PlayAudioAtStart>("PlayAudioAtStart");
    components.Register<Audio::PlayUIAudioClick>("PlayUIAudioClick");

    // These go to the asset registry, not the component one, because they are configuration
    // objects loaded from asset files and not parts of a game object. The installers are such
    // assets too.
    assets.Register<UnitActionAnim>("UnitActionAnim");
    assets.Register<UnitRandomActionAnim>("UnitRandomActionAnim");
    assets.Register<ScriptableAudio>("ScriptableAudio");
    assets.Register<Audio::RandomPitchAudioEffect>("RandomPitchAudioEffect");
    assets.Register<Audio::TimeoutAccretionAudioEffect>("TimeoutAccretionAudioEffect");
    assets.Register<Installers::ViewInstaller>("ViewInstaller");
    assets.Register<Audio::Installers::AudioInstaller>("AudioInstaller");
}

Core::Injection PresentationInjectionFor(engine::Component& component) {
    using namespace View::Behaviors;
    using namespace View::Systems;
    // A component class that gains dependencies has to be added to this list, since registration
    // above does not make it injectable. StorageView, for example, is here because it takes
    // Contexts through Construct. OrderItemSystem and CombatSceneViewSystem appear here without a
    // registration under those names.
    return Core::InjectionFor<MoveToPlacementViewSystem, SetupUnitViewSystem, OrderItemSystem,
                              SetupCamerasSystem, CombatSceneViewSystem, BindUnitsSystem,
                              AnimateCombatSystem, CombatDeathViewSystem,
                              TakeDamageColorFlashSystem, CombatClickHandler, EffectsPool,
                              PlacementPointView, StorageView, Audio::AudioBehavior>(component);
}

// Looks up the injection and applies it in one go. A caller that meets many components of one
// class can instead keep the result of PresentationInjectionFor and apply it itself, which saves
// the lookup for each component.
bool InjectPresentationComponent(di::Container& container, engine::Component& component) {
    return Core::InjectBy(PresentationInjectionFor(component), container, component);
}

}  // namespace View
