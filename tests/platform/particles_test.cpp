/*
 * Checks how single particles move, fade and die, and how emitters give birth to them over time.
 * Single particles are built directly and advanced by `lived`, while emission goes through
 * Particles, whose emitters are made, given a type and started by `running`. An angle of 0 points
 * up and 90 points right, and y grows downwards.
 */
#include "platform/particles.h"

#include "support/headless_platform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

using namespace std::chrono_literals;
using Decline = ParticleType::Decline;

constexpr auto spark = "quarnel/gfx_particles/spark/spark.png";
constexpr EmitterPose middle{{640, 360}};

class ParticlesTest : public testing::Test, public support::HeadlessPlatform {
protected:
    // With an hour to live and no speed, these particles neither die nor leave the screen during a
    // test, so the number alive equals the number born.
    ParticlesTest() { particles.defineType("lasting", {.images = {spark}, .size = {8, 8}, .life = 1h}); }

    // Advances in steps of 10 ms, so times should be multiples of that; 0 gives a particle as it
    // was born.
    Particle lived(const ParticleType& type, Milliseconds time, EmitterPose pose = middle) {
        Particle particle(type, nullptr, pose, device);
        for (; time > 0ms; time -= 10ms)
            particle.advance(10ms);
        return particle;
    }

    Emitter& running(Emission emission) {
        // The counter keeps names unique, because createEmitter returns null for a taken name and
        // the result is dereferenced at once.
        Emitter& emitter = *particles.createEmitter("emitter" + std::to_string(++emitterCount), middle);
        particles.attach(emitter, "lasting", emission);
        particles.start(emitter);
        return emitter;
    }

    Particles particles{stage, device, log};
    int emitterCount = 0;
};

TEST_F(ParticlesTest, AParticleFliesFallsAndFacesItsPathAtItsEmittersScale) {
    const ParticleType thrown{.size = {8, 32},
                              .motion = {.speed = {490}, .weight = 0.5F},
                              .rotation = {.facing = ParticleType::Facing::alongPath}};
    // With the emitter's scale of 0.5, a speed of 490 covers 245 in a second. Falling adds 122.5,
    // half of 490 times 0.5. Both speeds are then equal, so the path points halfway between right
    // (90) and down (180), at 135.
    const Sprite sprite = lived(thrown, 1s, {{100, 100}, 90, 0.5F}).sprite();
    EXPECT_NEAR(sprite.position.x, 100 + 245, 1);
    EXPECT_NEAR(sprite.position.y, 100 + 122.5, 2);
    EXPECT_NEAR(sprite.rotation, 135, 0.1);
    EXPECT_EQ(sprite.size, (Size{4, 16}));

    const ParticleType braking{.motion = {.speed = {200}, .speedChange = -2}, .life = 1h};
    // A speed of 200 that decays exponentially at a rate of 2 covers 200 / 2 = 100 in the end, and
    // after 5 s it has practically stopped.
    EXPECT_NEAR(lived(braking, 5s).sprite().position.y, 360 - 100, 2);
}

TEST_F(ParticlesTest, ParticlesAreBornOnTheEmittersShape) {
    const ParticleType line{.motion = {ParticleType::Shape::line, 100}};
    const ParticleType ring{.motion = {ParticleType::Shape::ring, 100}};
    float farthest = 0;
    for (int birth = 0; birth < 50; ++birth) {
        // The emitter's angle of 90 turns the line upright, so x stays 0, and its scale of 2
        // stretches the reach from 100 to 200.
        const Point onLine = lived(line, 0s, {{0, 0}, 90, 2}).sprite().position;
        EXPECT_NEAR(onLine.x, 0, 0.01);
        farthest = std::max(farthest, std::abs(onLine.y));
        const Point onRing = lived(ring, 0s, {{0, 0}, 0, 2}).sprite().position;
        EXPECT_NEAR(std::hypot(onRing.x, onRing.y), 200, 0.01);
    }
    // Accepts 160 to 200. If births are spread evenly, the chance that fifty of them all miss the
    // outer fifth is about 1 in 70,000.
    EXPECT_NEAR(farthest, 180, 20);
}

TEST_F(ParticlesTest, OpacityAndSizeRiseToTheirCapsAndThenDecline) {
    const ParticleType puff{.size = {10, 10},
                            .opacity = {.start = {0}, .fadeIn = 4, .fadeOut = Decline{2, 500ms}},
                            .scale = {.growth = 10, .maximum = 3}};
    // Fading in at 4 per second gives 0.4 after 100 ms and full opacity at 250 ms. The decline of
    // 2 per second starts at 500 ms, so 250 ms later 0.5 is left.
    EXPECT_NEAR(lived(puff, 100ms).sprite().tint.alpha, 0.4, 0.01);
    EXPECT_NEAR(lived(puff, 750ms).sprite().tint.alpha, 0.5, 0.01);
    EXPECT_EQ(lived(puff, 750ms).sprite().size.width, 30);
}

TEST_F(ParticlesTest, AParticleDiesOfAgeFadingShrinkingOrLeavingTheScreen) {
    // The times follow from the settings: opacity 0.5 falling at 2 per second lasts 250 ms,
    // shrinking from 100 ms on at the same rate ends at 600 ms, and 720 per second crosses the 360
    // to the top edge in 500 ms. The first and last cases reach the default life of one second.
    const std::vector<std::pair<ParticleType, Milliseconds>> deaths{
        {{}, 1000ms},
        {{.opacity = {.start = {0.5F}, .fadeIn = 9, .fadeOut = Decline{2, 0ms}}}, 250ms},
        {{.scale = {.shrink = Decline{2, 100ms}}}, 600ms},
        {{.motion = {.speed = {720}}}, 500ms},
        {{.motion = {.speed = {720}}, .offScreen = ParticleType::OffScreen::lives}, 1000ms},
    };
    for (const auto& [type, time] : deaths) {
        EXPECT_FALSE(lived(type, time - 20ms).isDead()) << time.count();
        EXPECT_TRUE(lived(type, time + 20ms).isDead()) << time.count();
    }
}

TEST_F(ParticlesTest, WindPullsOnlyItsOwnGroupAndOnlyWithinItsReach) {
    const auto drift = [&](int forceGroup, Point centre) {
        const ParticleType type{.motion = {.forceGroup = forceGroup}};
        Particle particle = lived(type, 0s);
        // The first centre is 200 from the particle, inside the radius of 400. The last is 440
        // away, and the second call differs only in the force group.
        particle.blow({.centre = centre, .radius = 400, .strength = 150, .direction = 90});
        particle.advance(1s);
        return particle.sprite().position.x - middle.position.x;
    };
    EXPECT_NEAR(drift(0, {440, 360}), 50, 0.1);
    EXPECT_EQ(drift(1, {440, 360}), 0);
    EXPECT_EQ(drift(0, {200, 360}), 0);
}

TEST_F(ParticlesTest, EmissionKeepsItsRateAcrossFramesBurstsAndDelays) {
    // These references are used after more emitters have been created, so adding one must not move
    // the others.
    const Emitter& steady = running({7});
    const Emitter& bursts = running({5, 200ms});
    const Emitter& delayed = running({10, 500ms, 500ms});
    // Four per second for 200 ms makes 0.8 of a particle, which never becomes a whole one. Five
    // per second makes exactly one each time, and fifteen rounds fit into 3 s.
    const Emitter& tooShort = running({4, 200ms});
    advance(3000);
    EXPECT_EQ(steady.particleCount(), 21U);
    EXPECT_EQ(bursts.particleCount(), 15U);
    EXPECT_EQ(delayed.particleCount(), 15U);
    EXPECT_EQ(tooShort.particleCount(), 0U) << "each fresh start drops the fraction that was owed";
}

TEST_F(ParticlesTest, StoppingClearsTheScreenAndLetsTheLoopSleep) {
    Emitter& emitter = running({10});
    advance(1000);
    EXPECT_EQ(visibleSpriteCount(), 10U);

    particles.stop(emitter);
    // The particles had almost an hour left, so stopping must remove them rather than wait for
    // them to die.
    EXPECT_EQ(objectCount(), 0U);
    EXPECT_EQ(timers.nextDue(), std::nullopt);
}

TEST_F(ParticlesTest, RefusesATakenNameAndAnUnknownType) {
    Emitter* emitter = particles.createEmitter("one", middle);
    EXPECT_EQ(particles.createEmitter("one", middle), nullptr);
    particles.attach(*emitter, "unheard of", {10});
    particles.start(*emitter);
    // One line is for the taken name and one for the unknown type. An emitter left without a
    // usable type must not ask for frames.
    EXPECT_EQ(log.count("PARTICLES:"), 2);
    EXPECT_EQ(timers.nextDue(), std::nullopt);
}

} // namespace
} // namespace platform
