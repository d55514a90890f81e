/*
 * Builds engine components from JSON templates and checks both the good and the bad path. The
 * first test loads a template with five component types, instantiates it and reads the fields on
 * the copy, so a value has to survive loading as well as copying. The second loads a template with
 * a wrong field name and expects an error that says where it stands.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine_fixture.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/animator_controller.hpp"
#include "platform/engine/audio_clip.hpp"
#include "platform/engine/audio_source.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/particle_system.hpp"

namespace engine::testing {
namespace {

using ::testing::HasSubstr;

using BuiltinTypesTest = EngineTest;

TEST_F(BuiltinTypesTest, TemplatesNameTheEngineComponentsWithTheirFieldsAndCopiesKeepThem) {
    WriteFile("effect.json", R"([
        {"type": "AnimatorController", "id": "anim.hit", "fields": {
            "layers": [{"states": [{"name": "Hit"}]}]}},
        {"type": "AudioClip", "id": "sfx.hit", "fields": {"length": 0.5}},
        {"type": "Template", "id": "prefab.hit", "root": {"name": "Hit", "components": [
            {"type": "ParticleSystem", "fields": {"duration": 0.75, "looping": false,
                "playOnAwake": false, "startLifetime": 0.25, "startSpeed": 1,
                "maxParticles": 20, "rateOverTime": 0, "bursts": [{"time": 0, "count": 12}]}},
            {"type": "Animator", "fields": {"controller": "anim.hit"}},
            {"type": "AudioSource", "fields": {"clip": "sfx.hit", "pitch": 1.5,
                "playOnAwake": false, "minDistance": 2, "maxDistance": 10}},
            {"type": "Camera", "fields": {"fieldOfView": 40}},
            {"type": "SphereCollider", "fields": {"radius": 3, "isTrigger": true}}]}}])");
    engine().assets().LoadFolder(assetsFolder());

    // The checks below look at this copy and not at the template it came from, so a field lost in
    // copying fails here even if loading read it correctly.
    GameObject& hit = scene().Instantiate(*engine().assets().FindTemplate("prefab.hit"));
    const auto* particles = hit.GetComponent<ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    EXPECT_FLOAT_EQ(particles->duration, 0.75f);
    EXPECT_FALSE(particles->looping);
    EXPECT_EQ(particles->maxParticles, 20);
    ASSERT_EQ(particles->bursts.size(), 1u);
    EXPECT_EQ(particles->bursts[0].count, 12);
    EXPECT_FALSE(particles->isPlaying());
    // The id in the JSON has become a pointer to the loaded asset itself: the copy shares the
    // controller and doesn't get one of its own.
    EXPECT_EQ(hit.GetComponent<Animator>()->controller,
              &engine().assets().Get<AnimatorController>("anim.hit"));
    // No frame has run yet, so the animator must already stand in the controller's single state
    // right after instantiation.
    EXPECT_EQ(hit.GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).name, "Hit");
    const auto* source = hit.GetComponent<AudioSource>();
    EXPECT_EQ(source->clip, &engine().assets().Get<AudioClip>("sfx.hit"));
    EXPECT_FLOAT_EQ(source->pitch, 1.5f);
    EXPECT_FLOAT_EQ(source->maxDistance, 10);
    EXPECT_FLOAT_EQ(hit.GetComponent<Camera>()->fieldOfView, 40);
    EXPECT_FLOAT_EQ(hit.GetComponent<SphereCollider>()->radius, 3);
    // The template holds a sphere collider too, but only the copy's may be known to physics; a
    // count of 2 would mean the template takes part in the scene.
    EXPECT_EQ(engine().physics().colliders().size(), 1u);
}

TEST_F(BuiltinTypesTest, MisspeltFieldOfAnEngineComponentIsAnError) {
    const auto file = WriteFile("bad.json", R"({"type": "Template", "id": "prefab.bad", "root": {
        "components": [{"type": "ParticleSystem", "fields": {"lifetime": 1}}]}})");
    // Caught by hand because the test needs the error's field and text, not just its type.
    try {
        engine().assets().LoadFile(file);
        FAIL();
    } catch (const AssetError& error) {
        // The path runs from the asset's root through the index in the list, so the author of a
        // large file can find the entry.
        EXPECT_EQ(error.field(), "root.components[0].fields.lifetime");
        EXPECT_THAT(error.what(), HasSubstr("unknown field"));
    }
}

}  // namespace
}  // namespace engine::testing
