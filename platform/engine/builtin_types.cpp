/*
 * Fills the two registries that pair a type name with a C++ class, one for components and one for
 * assets. It holds no state of its own and hands both registries on by reference, so the caller
 * keeps them.
 */
#include "platform/engine/builtin_types.hpp"

#include "platform/engine/animator.hpp"
#include "platform/engine/animator_controller.hpp"
#include "platform/engine/asset_type_registry.hpp"
#include "platform/engine/audio_clip.hpp"
#include "platform/engine/audio_mixer.hpp"
#include "platform/engine/audio_source.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/component_registry.hpp"
#include "platform/engine/material.hpp"
#include "platform/engine/nav_mesh_surface.hpp"
#include "platform/engine/outline.hpp"
#include "platform/engine/particle_system.hpp"
#include "platform/engine/playable_director.hpp"
#include "platform/engine/renderer.hpp"
#include "platform/engine/texture.hpp"

namespace engine {

// Each string is written out separately from the class it stands for, so renaming a class leaves
// the name in data files as it was, while editing a string breaks the files that use it. Collider
// is absent because it is abstract; its two concrete kinds are listed instead.
void RegisterBuiltinTypes(AssetTypeRegistry& assets, ComponentRegistry& components) {
    components.Register<Camera>("Camera");
    components.Register<MeshRenderer>("MeshRenderer");
    components.Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    components.Register<Outline>("Outline");
    components.Register<Animator>("Animator");
    components.Register<PlayableDirector>("PlayableDirector");
    components.Register<ParticleSystem>("ParticleSystem");
    components.Register<AudioSource>("AudioSource");
    components.Register<SphereCollider>("SphereCollider");
    components.Register<BoxCollider>("BoxCollider");
    components.Register<NavMeshSurface>("NavMeshSurface");

    assets.Register<Material>("Material");
    assets.Register<Texture>("Texture");
    assets.Register<AnimatorController>("AnimatorController");
    assets.Register<AudioClip>("AudioClip");
    assets.Register<AudioMixer>("AudioMixer");
    assets.Register<AudioMixerGroup>("AudioMixerGroup");
}

}  // namespace engine
