/*
 * Registers with the particle engine, under fixed names, the types for dust, smoke, electricity,
 * water, rain, snow and fire. createAllParticles runs one function for each family, and the names
 * all differ, so no definition replaces another. A field that is not named keeps the default of
 * ParticleType, and named fields have to follow the order of its declaration. Pairs such as speed
 * are not ranges from low to high, as 1000 and 25 in Smoke show. Only the snow depends on the size
 * of the content.
 */
#include "quarnel/gfx_particles/particles_creator.h"

#include "platform/log.h"
#include "platform/particles.h"

namespace quarnel {
namespace {

using namespace std::chrono_literals;
using platform::Blend;
using platform::Particles;
using platform::ParticleType;
using Decline = ParticleType::Decline;
using Facing = ParticleType::Facing;
using OffScreen = ParticleType::OffScreen;
using Shape = ParticleType::Shape;

// Shared by DesertDust and the three smoke types, so a change here turns all four differently.
constexpr ParticleType::Rotation tumbling{.spread = 360, .spin = 20};
// For sparks, fountains and rain, whose pictures have to point the way they fly; a spark of 8 by
// 32 would look wrong moving sideways.
constexpr ParticleType::Rotation headFirst{.facing = Facing::alongPath};
// The force group of the three dust types; the other types name none and keep the default.
constexpr int shelteredFromWind = 1;

std::vector<std::string> pictures(std::vector<std::string> names) {
    // The reference matters: the folder goes into the list's own strings, so "dust/smoke3.png" is
    // returned as "quarnel/gfx_particles/dust/smoke3.png". The list came in by value, so the
    // caller's strings stay as they were.
    for (std::string& name : names)
        name.insert(0, "quarnel/gfx_particles/");
    return names;
}

void defineDust(Particles& particles) {
    // Opacity starts at 0, so a puff does not pop into view. The tint keeps red whole and takes
    // green to 0.58 and blue to 0.19, which pulls the picture towards orange.
    particles.defineType("DesertDust", {.images = pictures({"dust/smoke3.png"}),
                                        .size = {256, 256},
                                        .motion = {.shape = Shape::line,
                                                   .radius = 300,
                                                   .speed = {50, 25},
                                                   .speedChange = -2,
                                                   .weight = -0.05F,
                                                   .forceGroup = shelteredFromWind},
                                        .offScreen = OffScreen::lives,
                                        .life = 5000ms,
                                        .opacity = {.start = {0}, .fadeIn = 0.5F, .fadeOut = Decline{0.25F, 2000ms}},
                                        .scale = {.start = {0.5F, 0.5F}, .growth = 0.35F},
                                        .rotation = tumbling,
                                        .blend = Blend::screen,
                                        .tint = {1, 0.58F, 0.19F}});
    // Quicker than DesertDust, with a speed of 250 against 50 and a life of 2000 ms against 5000,
    // so the fade-in is raised from 0.5 to 2 to show in time.
    particles.defineType("RotorDust", {.images = pictures({"dust/smoke3.png"}),
                                       .size = {256, 256},
                                       .motion = {.shape = Shape::ring,
                                                  .radius = 50,
                                                  .speed = {250, 150},
                                                  .speedChange = -1,
                                                  .directionSpread = 360,
                                                  .weight = -0.05F,
                                                  .forceGroup = shelteredFromWind},
                                       .offScreen = OffScreen::lives,
                                       .life = 2000ms,
                                       .opacity = {.start = {0}, .fadeIn = 2, .fadeOut = Decline{1, 500ms}},
                                       .scale = {.start = {0.15F, 0.5F}, .growth = 0.75F},
                                       .rotation = {360, 20, Facing::upright},
                                       .blend = Blend::screen,
                                       .tint = {1, 0.78F, 0.39F}});
    // Shares its speed, life, opacity and scale with RotorDust, so both need the same change if
    // they are to stay matched. The picture, the tint and the starting shape are its own.
    particles.defineType("Dirt", {.images = pictures({"dust/stars1.png"}),
                                  .size = {256, 256},
                                  .motion = {.shape = Shape::line,
                                             .radius = 150,
                                             .speed = {250, 150},
                                             .speedChange = -1,
                                             .directionSpread = 360,
                                             .weight = -0.05F,
                                             .forceGroup = shelteredFromWind},
                                  .offScreen = OffScreen::lives,
                                  .life = 2000ms,
                                  .opacity = {.start = {0}, .fadeIn = 2, .fadeOut = Decline{1, 500ms}},
                                  .scale = {.start = {0.15F, 0.5F}, .growth = 0.75F},
                                  .rotation = {360, 20, Facing::upright},
                                  .blend = Blend::screen,
                                  .tint = {1, 0.86F, 0.66F}});
}

void defineSmoke(Particles& particles) {
    // A speed of 1000 makes this a jet, and a growth of 2 spreads it. Screen blending can only
    // lighten what lies behind, so black in the picture leaves no trace.
    particles.defineType(
        "Smoke",
        {.images = pictures({"ventsmoke/smoke3.png"}),
         .size = {256, 256},
         .motion = {.shape = Shape::ring, .radius = 15, .speed = {1000, 25}, .speedChange = -2, .weight = -0.3F},
         .offScreen = OffScreen::lives,
         .life = 3000ms,
         .opacity = {.start = {0}, .fadeIn = 3, .fadeOut = Decline{1, 750ms}},
         .scale = {.start = {0.35F, 0.25F}, .growth = 2},
         .rotation = tumbling,
         .blend = Blend::screen});
    // Uses the picture of Smoke, but at a speed of 10 and a growth of 0.25 it lingers near its
    // source instead of shooting out.
    particles.defineType(
        "Steam", {.images = pictures({"ventsmoke/smoke3.png"}),
                  .size = {256, 256},
                  .motion = {.shape = Shape::line, .radius = 70, .speed = {10, 25}, .speedChange = -2, .weight = -0.3F},
                  .offScreen = OffScreen::lives,
                  .life = 3000ms,
                  .opacity = {.start = {0, 0.2F}, .fadeIn = 0.4F, .fadeOut = Decline{1, 1500ms}},
                  .scale = {.start = {0.5F, 0.25F}, .growth = 0.25F},
                  .rotation = tumbling,
                  .blend = Blend::screen});
    // Starts on the same ring of 15 as Smoke, but slowly, and its weight of -0.1 is a third of
    // that of the other two smokes.
    particles.defineType(
        "Smoke2",
        {.images = pictures({"smoke/smoke4.png"}),
         .size = {256, 256},
         .motion = {.shape = Shape::ring, .radius = 15, .speed = {15, 25}, .speedChange = -2, .weight = -0.1F},
         .offScreen = OffScreen::lives,
         .life = 3000ms,
         .opacity = {.start = {0}, .fadeIn = 0.25F, .fadeOut = Decline{0.5F, 750ms}},
         .scale = {.start = {0.2F, 0.2F}, .growth = 0.5F},
         .rotation = tumbling,
         .blend = Blend::screen});
}

void defineElectricity(Particles& particles) {
    // The weight is positive where smoke has a negative one, so sparks and smoke are pulled
    // opposite ways. Additive blending sums overlapping sparks towards white, which makes a dense
    // burst glow.
    particles.defineType("WireShortSpark", {.images = pictures({"spark/spark.png"}),
                                            .size = {8, 32},
                                            .motion = {.speed = {450, 250}, .directionSpread = 45, .weight = 1.2F},
                                            .offScreen = OffScreen::lives,
                                            .life = 1500ms,
                                            .opacity = {.start = {1}, .fadeOut = Decline{1, 250ms}},
                                            .scale = {.start = {0.3F, 0.3F}},
                                            .rotation = headFirst,
                                            .blend = Blend::add,
                                            .tint = {1, 0.78F, 0.39F}});
    // Differs from WireShortSpark in three things only: a spread of 130 against 45, a second speed
    // number of 150 against 250, and the default treatment of particles that leave the screen.
    particles.defineType("SparkParticles", {.images = pictures({"spark/spark.png"}),
                                            .size = {8, 32},
                                            .motion = {.speed = {450, 150}, .directionSpread = 130, .weight = 1.2F},
                                            .life = 1500ms,
                                            .opacity = {.start = {1}, .fadeOut = Decline{1, 250ms}},
                                            .scale = {.start = {0.3F, 0.3F}},
                                            .rotation = headFirst,
                                            .blend = Blend::add,
                                            .tint = {1, 0.78F, 0.39F}});
    // Eight pictures give the arcs their variety. The fade-out time is 0 ms, so opacity and not
    // the life of 4000 ms decides how long an arc is seen.
    particles.defineType(
        "Arcs",
        {.images = pictures({"electric/electric_arc6.png", "electric/electric_arc5.png", "electric/electric_arc4.png",
                             "electric/electric_arc3.png", "electric/electric_arc2.png", "electric/electric_arc1.png",
                             "electric/electric_arc0.png", "electric/electric_arc.png"}),
         .size = {256, 128},
         .motion = {.shape = Shape::ring, .radius = 75, .directionSpread = 45, .weight = -0.5F},
         .life = 4000ms,
         .opacity = {.start = {0.5F, 0.25F}, .fadeOut = Decline{2, 0ms}},
         .scale = {.start = {0.75F}, .growth = 0.5F},
         .rotation = {.facing = Facing::upright},
         .blend = Blend::add});
    // The one type here with a shrink: it starts at a scale of 2, which makes 256 of its 128
    // units, and gets smaller from there.
    particles.defineType("Flash", {.images = pictures({"lights/flare.png"}),
                                   .size = {128, 128},
                                   .motion = {.shape = Shape::ring, .radius = 75, .directionSpread = 360},
                                   .offScreen = OffScreen::lives,
                                   .life = 3000ms,
                                   .opacity = {.start = {0}, .fadeIn = 3.5F, .fadeOut = Decline{2, 250ms}},
                                   .scale = {.start = {2, 0.5F}, .shrink = Decline{1, 0ms}},
                                   .rotation = {20, 0, Facing::upright},
                                   .blend = Blend::add});
}

void defineWater(Particles& particles) {
    // The positive weight bends the jet, and headFirst turns each drop with the curve.
    particles.defineType("Fountain", {.images = pictures({"water/water1.png", "water/water8.png"}),
                                      .size = {128, 128},
                                      .motion = {.speed = {200, 25}, .weight = 0.75F},
                                      .offScreen = OffScreen::lives,
                                      .life = 1000ms,
                                      .opacity = {.start = {0, 0.25F}, .fadeIn = 2, .fadeOut = Decline{1, 1000ms}},
                                      .scale = {.start = {0.1F, 0.1F}, .growth = 0.25F},
                                      .rotation = headFirst,
                                      .blend = Blend::screen,
                                      .tint = {0.92F, 0.92F, 1}});
    // Slower than Fountain, at 100 against 200, but with a life of 2500 ms against 1000 and a
    // picture twice as high.
    particles.defineType("Fountain2", {.images = pictures({"water/water1.png"}),
                                       .size = {128, 256},
                                       .motion = {.speed = {100, 25}, .weight = 0.75F},
                                       .life = 2500ms,
                                       .opacity = {.start = {0, 0.25F}, .fadeIn = 3.5F, .fadeOut = Decline{1, 1000ms}},
                                       .scale = {.start = {0.15F, 0.15F}, .growth = 0.39F},
                                       .rotation = headFirst,
                                       .blend = Blend::screen,
                                       .tint = {0.92F, 0.92F, 1}});
    // The maximum of 0.5 stops the growth when the picture of 64 by 16 measures 32 by 8.
    particles.defineType("Splats", {.images = pictures({"water/water_splat1.png"}),
                                    .size = {64, 16},
                                    .motion = {.shape = Shape::disc, .radius = 250},
                                    .life = 1000ms,
                                    .opacity = {.start = {0.25F, 0.25F}, .fadeIn = 1.5F, .fadeOut = Decline{3, 250ms}},
                                    .scale = {.start = {0.05F, 0.05F}, .growth = 1, .maximum = 0.5F}});
}

void defineRain(Particles& particles) {
    // RainDistance repeats these values save for speed, starting opacity and scale, so a new tint
    // or life belongs in both.
    particles.defineType("Rain",
                         {.images = pictures({"rain/rain.png"}),
                          .size = {256, 256},
                          .motion = {.shape = Shape::line, .radius = 800, .speed = {800, 200}, .directionSpread = 10},
                          .offScreen = OffScreen::lives,
                          .life = 1500ms,
                          .opacity = {.start = {1}, .fadeIn = 5, .fadeOut = Decline{0.75F, 500ms}},
                          .scale = {.start = {0.5F, 0.3F}, .growth = 1},
                          .rotation = headFirst,
                          .blend = Blend::screen,
                          .tint = {0.39F, 0.39F, 0.49F}});
    // Slower than Rain, at 500 against 800, and smaller, at 0.3 against 0.5, or about 77 units
    // against 128; together these make it look further away.
    particles.defineType("RainDistance",
                         {.images = pictures({"rain/rain.png"}),
                          .size = {256, 256},
                          .motion = {.shape = Shape::line, .radius = 800, .speed = {500, 150}, .directionSpread = 10},
                          .offScreen = OffScreen::lives,
                          .life = 1500ms,
                          .opacity = {.start = {0}, .fadeIn = 5, .fadeOut = Decline{0.75F, 500ms}},
                          .scale = {.start = {0.3F, 0.25F}, .growth = 1},
                          .rotation = headFirst,
                          .blend = Blend::screen,
                          .tint = {0.39F, 0.39F, 0.49F}});
    // A drop starts near a dot, as 128 units at a scale of 0.01 come to about 1, and swells
    // quickly until the maximum of 1.75 holds it at 224.
    particles.defineType("ScreenDrops", {.images = pictures({"rain/drops1.png", "rain/drops2.png", "rain/drops3.png"}),
                                         .size = {128, 128},
                                         .motion = {.shape = Shape::disc, .radius = 550, .speed = {5, 45}},
                                         .life = 3000ms,
                                         .opacity = {.start = {0.3F, 0.2F}, .fadeOut = Decline{1, 2500ms}},
                                         .scale = {.start = {0.01F, 0.1F}, .growth = 10, .maximum = 1.75F},
                                         .rotation = {.spread = 360}});
}

void defineSnow(Particles& particles, platform::Size content) {
    // The time grows with the height, so that flakes on a taller screen get longer to come down:
    // 720 gives 3000 ms and 768 gives 3200. Snow lives 4000 ms, which a height of 960 uses up in
    // full.
    const auto fallTime = std::chrono::round<platform::Milliseconds>(3000ms * content.height / 720);
    // The line is as long as the content's width asks, where the rain has a fixed 800. A spread of
    // 0 starts the flakes at one angle, and the spin of 20 turns them.
    particles.defineType("Snow", {.images = pictures({"snow/snow.png"}),
                                  .size = {256, 256},
                                  .motion = {.shape = Shape::line,
                                             .radius = content.width,
                                             .speed = {75, 100},
                                             .directionSpread = 45,
                                             .weight = 0.02F},
                                  .offScreen = OffScreen::lives,
                                  .life = 4000ms,
                                  .opacity = {.start = {0}, .fadeIn = 0.5F, .fadeOut = Decline{1.5F, fallTime}},
                                  .scale = {.start = {1, 0.5F}, .growth = 0.25F},
                                  .rotation = {0, 20, Facing::upright},
                                  .blend = Blend::add});
    // Shares the line, weight and life of Snow, but it does not grow, and its spin of -30 runs
    // against the flakes. Its fade-out time is a fixed 2000 ms and does not follow fallTime.
    particles.defineType("SnowCloud",
                         {.images = pictures({"snow/snowcloud.png"}),
                          .size = {256, 256},
                          .motion = {.shape = Shape::line, .radius = content.width, .speed = {0, 100}, .weight = 0.02F},
                          .offScreen = OffScreen::lives,
                          .life = 4000ms,
                          .opacity = {.start = {0}, .fadeIn = 0.5F, .fadeOut = Decline{0.5F, 2000ms}},
                          .scale = {.start = {1.2F, 1.5F}},
                          .rotation = {360, -30},
                          .blend = Blend::screen});
}

void defineFire(Particles& particles) {
    // Five pictures keep neighbouring flames from looking alike, and additive blending makes them
    // brightest where they overlap.
    particles.defineType("Flame", {.images = pictures({"flame/flame12.png", "flame/flame13.png", "flame/flame14.png",
                                                       "flame/flame15.png", "flame/flame8.png"}),
                                   .size = {64, 128},
                                   .motion = {.speed = {200}, .weight = -0.3F},
                                   .offScreen = OffScreen::lives,
                                   .life = 6000ms,
                                   .opacity = {.start = {0}, .fadeIn = 3.5F, .fadeOut = Decline{3, 500ms}},
                                   .scale = {.start = {0.5F, 0.3F}, .growth = 3},
                                   .blend = Blend::add});
    // Lives ten times as long as Flame, but its fade-out time is 2500 ms, so opacity and not life
    // decides how long it is seen.
    particles.defineType("FlameSmoke", {.images = pictures({"flame/smoke4.png", "flame/smoke5.png"}),
                                        .size = {64, 64},
                                        .motion = {.shape = Shape::ring, .radius = 20, .speed = {50}, .weight = -0.1F},
                                        .offScreen = OffScreen::lives,
                                        .life = 60000ms,
                                        .opacity = {.start = {0}, .fadeIn = 0.3F, .fadeOut = Decline{1.5F, 2500ms}},
                                        .scale = {.start = {0.2F, 0.5F}, .growth = 1},
                                        .rotation = {360, 15},
                                        .blend = Blend::screen});
}

} // namespace

// The content size must be known by now, since the snow's line and fall time are worked out once
// and do not follow a later change. The order of the families is free, as none uses another's
// types.
void createAllParticles(Particles& particles, platform::Size content) {
    defineDust(particles);
    defineSmoke(particles);
    defineElectricity(particles);
    defineWater(particles);
    defineRain(particles);
    defineSnow(particles, content);
    defineFire(particles);
}

void cleanUp(Particles& particles, platform::Log& log) {
    log.print("PARTICLES: Deleted ALL called");
    // Acts on the whole engine and not on one effect, so code that holds emitter pointers from it
    // must not count on them afterwards.
    particles.removeAll();
}

} // namespace quarnel
