// The effect pool: copies made on first use and reused, returns by hand and after the
// effect's duration, and the particle pull towards a target.
#include <memory>
#include <vector>

#include "platform/engine/animation_curve.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/particle_system.hpp"
#include "platform/tween/tween_manager.hpp"
#include "presentation/effects/effects_pool.hpp"
#include "presentation/effects/particles_targeting.hpp"
#include "presentation/effects/particles_targeting_from_transform.hpp"
#include "tests/presentation/presentation_fixture.hpp"

namespace {

using View::Behaviors::EffectsPool;

// The pool is a component made by its member initializer, so it already exists when the
// constructor body injects it. Tests drive time by hand through Frames, and the one effect
// template, Burst, serves them all.
class EffectsPoolTest : public presentation_testing::PresentationTest {
protected:
    EffectsPoolTest() {
        engine::GameObject& burst = Template("Burst");
        effect = &burst.AddComponent<engine::ParticleSystem>();
        // A duration of one second and frames of 0.25 s put the automatic return on the fourth
        // frame.
        effect->duration = 1;
        effect->looping = false;
        effect->bursts = {{0, 10}};
        container.Inject(pool);
    }

    // Counts the particle systems in the scene, idle and in use alike. The Burst template is not
    // among them, since the first request is expected to give exactly 1 + ReserveNum.
    int Copies() {
        return static_cast<int>(scene().FindObjectsOfType<engine::ParticleSystem>().size());
    }

    // The pool files copies under the name of the template's object, which is why the tests ask
    // for "Burst" when they count or return them.
    engine::ParticleSystem& Get(bool autoReturn = false) {
        return pool.GetParticle(*effect, {1, 2, 3}, glm::quat(1, 0, 0, 0), autoReturn);
    }

    engine::ParticleSystem* effect = nullptr;
    EffectsPool& pool = Object("Effects").AddComponent<EffectsPool>();
};

TEST_F(EffectsPoolTest, TheFirstRequestMakesOneCopyInUseAndFiveIdleOnesThatLaterRequestsReuse) {
    EXPECT_EQ(EffectsPool::Instance(*engine), &pool);
    engine::ParticleSystem& first = Get();
    // One copy for the caller plus five in reserve makes six in the scene.
    EXPECT_EQ(Copies(), 1 + EffectsPool::ReserveNum);
    EXPECT_EQ(pool.IdleCount("Burst"), EffectsPool::ReserveNum);
    EXPECT_EQ(first.gameObject().name(), "Burst");
    EXPECT_EQ(first.transform().position(), glm::vec3(1, 2, 3));
    EXPECT_TRUE(first.isPlaying());
    EXPECT_TRUE(pool.IsInUse(first));
    EXPECT_GE(injector.injected, 1) << "the copy handed out is injected";

    engine::ParticleSystem& second = Get();
    EXPECT_NE(&second, &first);
    EXPECT_EQ(Copies(), 1 + EffectsPool::ReserveNum) << "an idle copy is reused";
    EXPECT_EQ(pool.IdleCount("Burst"), EffectsPool::ReserveNum - 1);
    EXPECT_TRUE(second.isPlaying());
}

TEST_F(EffectsPoolTest, TheSeventhOverlappingRequestMakesANewCopyAndNewReserves) {
    // The first request makes six copies and the next five use up the reserve, leaving six copies
    // and none idle. The seventh finds nothing idle and makes six more: 12 in all, five of them
    // idle.
    for (int i = 0; i < 6; ++i) {
        Get();
    }
    EXPECT_EQ(Copies(), 6);
    EXPECT_EQ(pool.IdleCount("Burst"), 0);
    Get();
    EXPECT_EQ(Copies(), 12);
    EXPECT_EQ(pool.IdleCount("Burst"), EffectsPool::ReserveNum);
}

TEST_F(EffectsPoolTest, AnAutoReturnedCopyGoesBackAfterTheEffectsDuration) {
    engine::ParticleSystem& copy = Get(true);
    // Three frames give 0.75 s, short of the duration of 1 s; the next frame reaches it.
    Frames(3, 0.25f);
    EXPECT_TRUE(pool.IsInUse(copy));
    Frames(1, 0.25f);
    EXPECT_FALSE(pool.IsInUse(copy));
    // The five reserves were never touched, so the returned copy makes six.
    EXPECT_EQ(pool.IdleCount("Burst"), EffectsPool::ReserveNum + 1);
    EXPECT_TRUE(copy.isStopped());
    EXPECT_EQ(copy.particleCount(), 0);
    EXPECT_TRUE(copy.gameObject().activeSelf()) << "idle copies stay active";
}

TEST_F(EffectsPoolTest, ACopyReturnedTwiceIsPooledOnce) {
    engine::ParticleSystem& copy = Get();
    pool.ReturnParticle("Burst", copy);
    // The second return must change nothing. Were the copy listed as idle twice, two later
    // requests would share one particle system.
    pool.ReturnParticle("Burst", copy);
    EXPECT_EQ(pool.IdleCount("Burst"), EffectsPool::ReserveNum + 1);
    // Handed out once more, never twice at a time.
    engine::ParticleSystem& again = Get();
    engine::ParticleSystem& other = Get();
    // The copy returned last is the first handed out again, ahead of the five reserves.
    EXPECT_EQ(&again, &copy);
    EXPECT_NE(&other, &copy);
}

TEST_F(EffectsPoolTest, AManualReturnCancelsTheAutomaticOne) {
    engine::ParticleSystem& copy = Get(true);
    Frames(2, 0.25f);
    pool.ReturnParticle("Burst", copy);
    engine::ParticleSystem& reused = Get(false);  // the copy just returned, kept by hand now
    ASSERT_EQ(&reused, &copy);
    // Together with the two frames before the return this makes 1.5 s since the first request. A
    // return still pending from it would have fired at 1 s and taken the copy from its second
    // user.
    Frames(4, 0.25f);  // past the first request's duration
    EXPECT_TRUE(pool.IsInUse(copy)) << "the cancelled return does not take the copy back";
}

TEST_F(EffectsPoolTest, ADestroyedPoolIsNoLongerTheInstance) {
    engine::Destroy(pool.gameObject());
    Frames(1);
    EXPECT_EQ(EffectsPool::Instance(*engine), nullptr);
}

TEST_F(EffectsPoolTest, EachEngineHandsOutItsOwnPoolWhateverAnotherEngineInjectedOrFreed) {
    // Another game in the process, with its pool injected after this one's; it goes as a
    // host goes, its scenes freed whole without a destroy notice.
    auto other = std::make_unique<engine::Engine>(dataPath / "other");
    auto otherTweens = std::make_unique<tween::TweenManager>(*other);
    auto& otherPool =
        other->CreateScene("Other").CreateGameObject("Effects").AddComponent<EffectsPool>();
    // Construct is called directly so that this pool gets the tween manager of its own engine,
    // which the fixture's container would not supply.
    otherPool.Construct(container, *otherTweens);
    EXPECT_EQ(EffectsPool::Instance(*engine), &pool);
    EXPECT_EQ(EffectsPool::Instance(*other), &otherPool);

    // A later pool of the same engine takes over from the one before.
    auto& later = Object("LaterEffects").AddComponent<EffectsPool>();
    container.Inject(later);
    EXPECT_EQ(EffectsPool::Instance(*engine), &later);
    engine::Destroy(later.gameObject());
    Frames(1);
    // With the later pool gone, the lookup falls back to the earlier one that is still alive; it
    // does not end up empty.
    EXPECT_EQ(EffectsPool::Instance(*engine), &pool);

    // The tween manager was built on the other engine, so it goes first and never outlives the
    // engine it refers to.
    otherTweens.reset();
    other.reset();
    EXPECT_EQ(EffectsPool::Instance(*engine), &pool);
    Get();
    EXPECT_EQ(Copies(), 1 + EffectsPool::ReserveNum) << "the copies are made in this scene";
}

TEST_F(EffectsPoolTest, ParticlesArePulledTowardsTheTargetByTheCurveAtTheirAge) {
    engine::GameObject& object = Object("Pulled");
    // The object stays inactive until the curve, the target and playOnAwake are set, so activation
    // finds the components fully configured.
    object.SetActive(false);
    auto& system = object.AddComponent<engine::ParticleSystem>();
    system.playOnAwake = false;
    auto& targeting = object.AddComponent<View::Behaviors::ParticlesTargeting>();
    targeting._attractionCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    targeting.Target = {10, 0, 0};
    object.SetActive(true);
    engine::Particle halfway;
    halfway.startLifetime = 2;
    // Half of its two seconds is left, so its age is 0.5. The linear curve gives 0.5 there, and
    // half the way from the origin to x = 10 is 5.
    halfway.remainingLifetime = 1;
    engine::Particle newborn;
    newborn.startLifetime = 2;
    // Nothing of its life is spent, so the curve gives about 0 and it should stay near z = 4.
    newborn.remainingLifetime = 2;
    newborn.position = {0, 0, 4};
    system.SetParticles({halfway, newborn});

    // A very short frame runs the update while the ages hardly move: 0.0001 s of 2 s is a share of
    // 0.00005, well inside the tolerances below.
    Frames(1, 0.0001f);
    std::vector<engine::Particle> particles;
    ASSERT_EQ(system.GetParticles(particles), 2);
    EXPECT_NEAR(particles[0].position.x, 5, 1e-3);
    EXPECT_LT(glm::distance(particles[1].position, glm::vec3(0, 0, 4)), 1e-2f)
        << "a newborn particle is hardly pulled";
}

TEST_F(EffectsPoolTest, TargetingFromATransformAimsOnceOnTheFirstFrame) {
    engine::GameObject& goal = Object("Goal");
    goal.transform().SetPosition({3, 4, 5});
    engine::GameObject& object = Object("Aimed");
    object.SetActive(false);
    object.AddComponent<engine::ParticleSystem>();
    auto& targeting = object.AddComponent<View::Behaviors::ParticlesTargeting>();
    object.AddComponent<View::Behaviors::ParticlesTargetingFromTransform>()._target =
        &goal.transform();
    object.SetActive(true);
    Frames(1);
    EXPECT_EQ(targeting.Target, glm::vec3(3, 4, 5));
    // Moving the goal after the first frame tells a target copied once from one followed every
    // frame; the second check must still see the old position.
    goal.transform().SetPosition({0, 0, 0});
    Frames(1);
    EXPECT_EQ(targeting.Target, glm::vec3(3, 4, 5));
}

}  // namespace
