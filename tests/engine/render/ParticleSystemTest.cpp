// Particles: bursts, lifetimes, looping cycles, stop and clear, seeded randomness, gravity and drawing.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "support/WorldHarness.h"

using namespace engine;

namespace {

class ParticleSystemTest : public testing_support::WorldTest {
protected:
    // Builds a one-shot system: ten particles of half a second in a one-second cycle. The tests
    // change single fields afterwards, before they call Play. The pointer is filled inside the
    // BuildScene callback, so the returned reference relies on the callback having run. The
    // scene's object owns the component, and the reference is good only as long as that object
    // lives.
    ParticleSystem& MakeSystem(bool playOnAwake = false) {
        ParticleSystem* ps = nullptr;
        BuildScene([&](Scene&) {
            ps = &CreateGameObject("Burst").AddComponent<ParticleSystem>();
            ps->playOnAwake = playOnAwake;
            ps->looping = false;
            ps->duration = 1;
            ps->burstCount = 10;
            ps->startLifetime = 0.5f;
        });
        return *ps;
    }
};

TEST_F(ParticleSystemTest, BurstLivesItsLifetimeAndTheSystemEndsAfterItsDuration) {
    auto& ps = MakeSystem();
    ps.Play();
    EXPECT_EQ(ps.particleCount(), 10);
    // Three frames bring the burst to age 0.375, still short of the 0.5 lifetime.
    Step(3, 0.125f);
    EXPECT_EQ(ps.particleCount(), 10);
    Step(1, 0.125f);  // age 0.5 reaches the lifetime
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.isPlaying());  // the one-second cycle is not over
    Step(3, 0.125f);
    EXPECT_TRUE(ps.isPlaying());
    // This is the eighth frame, 8 * 0.125 = 1.0, so reaching the duration exactly already ends the
    // cycle.
    Step(1, 0.125f);
    EXPECT_FALSE(ps.isPlaying());
    Step(8, 0.125f);
    EXPECT_EQ(ps.particleCount(), 0);  // no second burst without looping
}

TEST_F(ParticleSystemTest, LoopingBurstsAgainEveryCycle) {
    auto& ps = MakeSystem();
    ps.looping = true;
    // A cycle lasts two frames here. Play bursts at once, and every second Step adds three more: 3
    // after the first, 6 after the second, 9 after the fourth, 12 after the sixth. The long
    // lifetime keeps all of them alive, so the count is simply three per burst.
    ps.duration = 0.25f;
    ps.burstCount = 3;
    ps.startLifetime = 10;
    ps.Play();
    const int expected[] = {3, 6, 6, 9, 9, 12};
    for (int want : expected) {
        Step(1, 0.125f);
        EXPECT_EQ(ps.particleCount(), want);
    }
    EXPECT_TRUE(ps.isPlaying());
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsAtStartAndASecondPlayIsIgnored) {
    auto& ps = MakeSystem(true);
    EXPECT_EQ(ps.particleCount(), 0);
    Step(1, 0.125f);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 10);
    // A restart or a second burst would show up here as a different count, such as 20.
    ps.Play();
    EXPECT_EQ(ps.particleCount(), 10);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndClearRemovesTheLiving) {
    auto& ps = MakeSystem();
    ps.looping = true;
    // With a cycle of one frame, the very next Step would burst again if Stop had not ended the
    // emission. The lifetime of two frames then shows the old particles finishing by themselves.
    ps.duration = 0.125f;
    ps.startLifetime = 0.25f;
    ps.Play();
    ps.Stop();
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 10);  // they play out
    Step(1, 0.125f);
    EXPECT_EQ(ps.particleCount(), 10);  // no new cycle burst
    Step(1, 0.125f);
    EXPECT_EQ(ps.particleCount(), 0);
    ps.Play();
    // Passing true removes the living particles along with the emission, where the plain Stop
    // above left all ten.
    ps.Stop(true);
    EXPECT_EQ(ps.particleCount(), 0);
    ps.Emit(4);  // emitting by hand works while stopped
    EXPECT_EQ(ps.particleCount(), 4);
    ps.Clear();
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleSystemTest, TheSeedFixesEveryDrawAndRangesHoldTheirEnds) {
    auto& ps = MakeSystem();
    ps.useAutoRandomSeed = false;
    ps.startSpeed = {1, 2};
    ps.startSize = {0.25f, 0.5f};
    ps.startColor = MinMaxColor(Color{1, 0, 0, 1}, Color{0, 0, 1, 1});
    auto draw = [&](uint32_t seed) {
        // A running system ignores Play, so each draw must first stop it and drop the old
        // particles. Only then does the new seed govern a complete fresh burst.
        ps.Stop(true);
        ps.randomSeed = seed;
        ps.Play();
        return ps.particles();
    };
    auto a = draw(7), b = draw(7), c = draw(8);
    ASSERT_EQ(a.size(), 10u);
    bool differs = false;
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].velocity, b[i].velocity);
        EXPECT_EQ(a[i].size, b[i].size);
        // One differing velocity among the ten is enough; two seeds may still agree on a single
        // particle.
        differs = differs || !(a[i].velocity == c[i].velocity);
        const float speed = a[i].velocity.magnitude();
        // The speed is recomputed from the velocity's components, so rounding may carry it
        // slightly past either end of the range.
        EXPECT_GE(speed, 1 - 1e-5f);
        EXPECT_LE(speed, 2 + 1e-5f);
        EXPECT_GE(a[i].size, 0.25f);
        EXPECT_LE(a[i].size, 0.5f);
        EXPECT_NEAR(a[i].color.r + a[i].color.b, 1, 1e-5f);  // a blend of the two colours
    }
    EXPECT_TRUE(differs);
}

TEST_F(ParticleSystemTest, GravityBendsAndTheSimulationSpaceDecidesWhoFollowsTheEmitter) {
    auto& ps = MakeSystem();
    // Without a start speed, gravity is the only source of velocity: one frame gives -9.81 * 2 *
    // 0.125 = -2.4525.
    ps.startSpeed = 0;
    ps.startLifetime = 10;
    ps.gravityModifier = 2;
    ps.burstCount = 1;
    ps.simulationSpace = ParticleSimulationSpace::World;
    ps.Play();
    Step(1, 0.125f);
    EXPECT_FLOAT_EQ(ps.particles()[0].velocity.y, -9.81f * 2 * 0.125f);

    // World x = 0 lands on screen x = 270 and a unit is 96 pixels, so a particle that followed
    // this move would be drawn at 366.
    ps.transform().setPosition({1, 0, 0});
    Step(1, 0.125f);
    auto world = DrawsOf(DrawKind::Geometry);
    ASSERT_EQ(world.size(), 1u);
    EXPECT_NEAR(world[0].vertices[0].position.x, 270, 1e-3f);  // stayed where it was born

    ps.Stop(true);
    ps.simulationSpace = ParticleSimulationSpace::Local;
    ps.gravityModifier = 0;
    ps.Play();
    // The burst was born with the emitter at x = 1 and the emitter moves on to 2 afterwards. A
    // particle left at its birthplace would be drawn at 366, one that follows at 270 + 192 = 462.
    ps.transform().setPosition({2, 0, 0});
    Step(1, 0.125f);
    auto local = DrawsOf(DrawKind::Geometry);
    ASSERT_EQ(local.size(), 1u);
    EXPECT_NEAR(local[0].vertices[0].position.x, 270 + 192, 1e-3f);  // rides with the emitter
}

TEST_F(ParticleSystemTest, DrawsCirclesInOneCallOrOneSpritePerParticle) {
    auto& ps = MakeSystem();
    ps.startSpeed = 0;
    ps.startSize = 0.5f;
    ps.maxParticles = 6;
    ps.Play();
    EXPECT_EQ(ps.particleCount(), 6);  // capped
    Step(1, 0.125f);
    auto circles = DrawsOf(DrawKind::Geometry);
    ASSERT_EQ(circles.size(), 1u);
    // Each circle takes 12 triangles of three indices, so six particles make 216 indices in a
    // single call.
    EXPECT_EQ(circles[0].indices.size(), 6u * 12 * 3);
    // Motionless particles lie on top of each other, so the bounds of the whole call are one
    // circle wide: 0.5 units * 96 pixels.
    EXPECT_NEAR(circles[0].rect.width, 48, 1e-3f);

    // The six particles are still alive at this point, so setting a sprite changes how existing
    // particles are drawn, not just new ones.
    ps.setSprite(Sprite::Create("spark.png", 32, 32));
    ps.blend = BlendMode::Additive;
    Step(1, 0.125f);
    auto sprites = DrawsOf(DrawKind::Sprite);
    ASSERT_EQ(sprites.size(), 6u);
    EXPECT_EQ(sprites[0].sprite, "spark.png");
    EXPECT_EQ(sprites[0].blend, BlendMode::Additive);
    EXPECT_FLOAT_EQ(sprites[0].rect.width, 48);
    EXPECT_FLOAT_EQ(sprites[0].rect.center().x, 270);
}

}  // namespace
