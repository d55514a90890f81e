/*
 * Steps particle systems through fixed frames and compares the live particle count after each one
 * with an exact sequence. The fixture builds a system that emits one particle a step and does not
 * start by itself, so each test decides when to call Play, Stop, Clear or Emit. A system counts as
 * playing while it emits or still has live particles, which is why the end of emission and the
 * stopped state are checked apart.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine_fixture.hpp"
#include "platform/engine/particle_system.hpp"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Steps of 1/8 s, one particle a step, each living four steps: all exact in binary.
constexpr float kStep = 0.125f;

class ParticleSystemTest : public EngineTest {
protected:
    ParticleSystem& MakeSystem(const char* name = "Burst", Transform* parent = nullptr) {
        GameObject& object = scene().CreateGameObject(name, parent);
        // Kept inactive while the fields are set, because activation is when playOnAwake takes
        // effect; an active object could start before it is turned off.
        object.SetActive(false);
        auto& system = object.AddComponent<ParticleSystem>();
        system.playOnAwake = false;
        system.looping = false;
        system.duration = 1;
        system.rateOverTime = 8;
        system.startLifetime = 0.5f;
        system.startSpeed = 2;
        object.SetActive(true);
        return system;
    }
    // Entry i is the count after i + 1 frames. Frame advances the whole engine, so child systems
    // move on too.
    std::vector<int> CountsOver(ParticleSystem& system, int steps) {
        std::vector<int> counts;
        for (int i = 0; i < steps; ++i) {
            engine().Frame(kStep);
            counts.push_back(system.particleCount());
        }
        return counts;
    }
};

TEST_F(ParticleSystemTest, LiveCountRisesWhileEmittingAndFallsAsParticlesDie) {
    ParticleSystem& system = MakeSystem();
    engine().Frame(0);
    EXPECT_TRUE(system.isStopped());

    system.Play();
    EXPECT_TRUE(system.isPlaying());
    // The count levels off at 4 because from the fifth step one particle dies (0.5 / 0.125 = 4
    // steps) as another is born.
    EXPECT_THAT(CountsOver(system, 8), ElementsAre(1, 2, 3, 4, 4, 4, 4, 4));
    // The one-second run is over: no more emission, the last particles live on.
    EXPECT_FALSE(system.isEmitting());
    EXPECT_TRUE(system.isPlaying());
    EXPECT_FLOAT_EQ(system.time(), 1);
    EXPECT_THAT(CountsOver(system, 4), ElementsAre(3, 2, 1, 0));
    EXPECT_FALSE(system.isPlaying());
    EXPECT_TRUE(system.isStopped());

    // Played again after its end, it runs from the start.
    system.Play();
    EXPECT_FLOAT_EQ(system.time(), 0);
    EXPECT_THAT(CountsOver(system, 2), ElementsAre(1, 2));
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndClearRemovesTheParticles) {
    ParticleSystem& system = MakeSystem();
    system.Play();
    CountsOver(system, 3);

    system.Stop();
    EXPECT_FALSE(system.isEmitting());
    EXPECT_FLOAT_EQ(system.time(), 0);
    EXPECT_EQ(system.particleCount(), 3);
    // The first particle was born in step 1 and dies in step 5, so step 4 still shows 3 and step 5
    // shows 2.
    EXPECT_THAT(CountsOver(system, 2), ElementsAre(3, 2));

    system.Clear();
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_TRUE(system.isStopped());

    system.Play();
    CountsOver(system, 2);
    system.Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_THAT(CountsOver(system, 1), ElementsAre(0));
}

TEST_F(ParticleSystemTest, LoopingRunsRepeatTheirBursts) {
    ParticleSystem& system = MakeSystem();
    system.looping = true;
    system.duration = 0.5f;
    system.rateOverTime = 0;
    // Longer than the whole test, so no particle dies and the counts only add up bursts.
    system.startLifetime = 10;
    // A burst fires in the step that starts at its time: the one at 0.25 shows in the third count,
    // and the next cycle's first burst in the fifth, 4 + 3 = 7.
    system.bursts = {{0, 3}, {0.25f, 1}};
    system.Play();

    // Bursts at 0 and 0.25 of each half-second cycle.
    EXPECT_THAT(CountsOver(system, 8), ElementsAre(3, 3, 4, 4, 7, 7, 8, 8));
    EXPECT_TRUE(system.isEmitting());
    // Eight steps make 1 s, exactly two cycles, and the time wraps to 0 instead of resting at 0.5.
    EXPECT_FLOAT_EQ(system.time(), 0);
}

TEST_F(ParticleSystemTest, PlayStopAndClearReachChildSystemsUnlessToldNot) {
    ParticleSystem& parent = MakeSystem("Effect");
    ParticleSystem& child = MakeSystem("Sparks", &parent.transform());

    parent.Play();
    EXPECT_TRUE(child.isPlaying());
    CountsOver(parent, 2);
    parent.Stop();
    EXPECT_FALSE(child.isEmitting());
    parent.Clear(false);
    EXPECT_EQ(parent.particleCount(), 0);
    EXPECT_EQ(child.particleCount(), 2);
    // Clearing reaches the child even though the parent is already empty.
    parent.Clear();
    EXPECT_EQ(child.particleCount(), 0);
}

TEST_F(ParticleSystemTest, PlaysOnAwakeWhenSwitchedOn) {
    GameObject& object = scene().CreateGameObject("Smoke");
    object.SetActive(false);
    auto& system = object.AddComponent<ParticleSystem>();
    EXPECT_FALSE(system.isPlaying());
    object.SetActive(true);
    EXPECT_TRUE(system.isPlaying());
}

TEST_F(ParticleSystemTest, ParticlesMoveAlongForwardAndCanBeRewritten) {
    ParticleSystem& system = MakeSystem();
    system.transform().SetPosition({1, 2, 3});
    // Emit works without Play. One step at speed 2 moves a particle 2 * 0.125 = 0.25 along z, from
    // 3 to 3.25, and leaves 0.5 - 0.125 = 0.375 s of life.
    system.Emit(2);
    engine().Frame(kStep);

    std::vector<Particle> particles;
    ASSERT_EQ(system.GetParticles(particles), 2);
    EXPECT_EQ(particles[0].position, glm::vec3(1, 2, 3.25f));
    EXPECT_FLOAT_EQ(particles[0].remainingLifetime, 0.375f);
    EXPECT_FLOAT_EQ(particles[0].startLifetime, 0.5f);

    particles[0].position = {0, 0, 0};
    particles.pop_back();
    // The list replaces the system's particles as a whole, so the one popped from it is gone.
    system.SetParticles(particles);
    std::vector<Particle> read;
    ASSERT_EQ(system.GetParticles(read), 1);
    EXPECT_EQ(read[0].position, glm::vec3(0, 0, 0));
}

}  // namespace
}  // namespace engine::testing
