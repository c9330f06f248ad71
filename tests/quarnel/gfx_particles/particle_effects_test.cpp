/*
 * Runs the particle effects on a stage, an audio device and a clock that the test controls, then
 * checks visible sprites, played sounds and log lines. The tests go through draw(), which sets the
 * view, puts up a fresh picture, calls loadAndDisplay() and lets a second pass. The weather tests
 * also change the shared Weather object, which a weather row reads at the next draw. The last test
 * leaves views out and runs each preset on a Particles object of its own.
 */
#include "quarnel/gfx_particles/particles_creator.h"
#include "quarnel/gfx_particles/presets.h"
#include "support/services_rig.h"

#include <gmock/gmock.h>

namespace quarnel {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr story::ViewId bathroom = 1512;
constexpr story::ViewId looseWires = 1731;
constexpr auto arcSound = "quarnel/gfx_particles/electric/electric_arc.mp3";

class ParticleEffectsTest : public testing::Test, public ServicesRig {
protected:
    /// Lays a view's picture over everything, as every redraw does, and lets a second pass.
    void draw(story::ViewId view, ParticleEffects& effects) {
        state.viewSet(view);
        // The new picture goes up before loadAndDisplay(), so the effects have to come out above
        // something that was created after them.
        picture = stage.image("quarnel/carousel.back.jpg", platform::contentSize);
        picture.setPosition(platform::contentArea.center());
        effects.loadAndDisplay();
        advance(1000);
    }
    void draw(story::ViewId view) { draw(view, services.particleEffects); }

    platform::DisplayObject picture;
};

TEST_F(ParticleEffectsTest, TheShowerRunsAboveTheViewWhileItsFlagIsSet) {
    draw(bathroom);
    EXPECT_FALSE(log.contains("PARTICLES:"));

    state.set(story::Flag::showerOn);
    draw(bathroom);
    draw(bathroom);
    EXPECT_GT(visibleSpriteCount(), 20U);
    // Two draws with the flag set log one start: a redraw leaves a running emitter alone.
    EXPECT_EQ(log.count("PARTICLES: Starting .. fx_KEY6_TYPEshowerhead"), 1);

    state.set(story::Flag::showerOn, false);
    // Called directly instead of through draw(), so no time passes: the sprites must be gone at
    // once, with no timer left waiting.
    services.particleEffects.loadAndDisplay();
    EXPECT_EQ(visibleSpriteCount(), 0U);
    EXPECT_EQ(timers.nextDue(), std::nullopt);
}

TEST_F(ParticleEffectsTest, TheArcsAndTheirSoundComeAndGoWithTheirViewAndAreBuiltOnce) {
    draw(looseWires);
    draw(looseWires);
    ASSERT_THAT(audio.playedPaths(), ElementsAre(arcSound));
    const int channel = audio.played[0].channel;
    EXPECT_EQ(audio.playingOn(channel), arcSound);

    services.particleEffects.stopAndStartEmittersConditionally(StopAll::yes);
    // The sprites vanish at once while the sound is still fading out on its channel.
    EXPECT_TRUE(audio.isFading(channel));
    EXPECT_EQ(visibleSpriteCount(), 0U);

    draw(looseWires);
    EXPECT_GT(visibleSpriteCount(), 0U);
    draw(story::startView);
    // Index 1 is the second playing, begun by the draw after the stop. The draw of the start view
    // lets a second pass, by which time the channel must be silent.
    EXPECT_FALSE(audio.isPlaying(audio.played.at(1).channel));
    EXPECT_EQ(audio.loaded.size(), 1U);
    EXPECT_EQ(log.count("Creating new instance"), 1);
}

TEST_F(ParticleEffectsTest, AWeatherRowFollowsTheWeatherWithOneSoundAtATime) {
    // The row's alpha is 0, yet rain and snow are expected to be visible, so a masterWeather row
    // does not take its opacity from that field.
    ParticleEffects effects(settings.features, platform(), state, host, services.weather,
                            {{.type = masterWeather, .viewList = {story::startView}, .alpha = 0}});
    const auto after = [&](const std::string& weather) {
        services.weather.weatherChange(weather);
        draw(story::startView, effects);
        std::string sounds;
        // The names from every channel are joined, so two sounds at once would show up as one
        // longer string and fail the comparison.
        for (int channel = 1; channel <= platform::Audio::channelCount; ++channel)
            sounds += std::filesystem::path(audio.playingOn(channel)).stem();
        return std::pair(sounds, visibleSpriteCount() > 0);
    };
    using Outcome = std::pair<std::string, bool>;
    EXPECT_EQ(after("raining"), Outcome("rain", true));
    EXPECT_EQ(after("snowing"), Outcome("windsnow", true));
    EXPECT_EQ(after("snowing"), Outcome("windsnow", true));
    // Three draws but two playings, one for rain and one for snow: repeating the same weather does
    // not start its sound again.
    EXPECT_EQ(audio.played.size(), 2U);
    EXPECT_EQ(after("hailing"), Outcome("", false));
    // Muting takes away the sound only; the rain itself is still drawn.
    host.isMuted = true;
    EXPECT_EQ(after("raining"), Outcome("", true));
    EXPECT_EQ(after(""), Outcome("", false));
}

TEST_F(ParticleEffectsTest, WeatherComesBackOnAsItLastWas) {
    Weather& weather = services.weather;
    weather.weatherOn();
    EXPECT_THAT(host.errors, ElementsAre(HasSubstr("we don't have a weather pattern")));

    weather.weatherChangetoRainning();
    weather.weatherChangetoSnowing();
    weather.weatherOff();
    // The second call finds the weather already off and must not replace the remembered pattern
    // with nothing, or weatherOn() would have no snow to return to.
    weather.weatherOff();
    EXPECT_FALSE(weather.weatherIsOn());
    weather.weatherOn();
    EXPECT_EQ(weather.weatherCurrent(), "snowing");
}

TEST_F(ParticleEffectsTest, ScreenDropsShareOneGroupWhoseOpacityIsTheLatestRows) {
    const auto dropsOnScreen = [&](float firstAlpha, float secondAlpha) {
        const EffectRow first{.type = "rainysplats",
                              .viewList = {story::startView},
                              .position = {platform::contentArea.center()},
                              .alpha = firstAlpha};
        EffectRow second = first;
        second.alpha = secondAlpha;
        // Both rows are alike except for alpha and share one group, so the second row's value
        // wins: 1 then 0 hides the drops of both, 0 then 1 shows them.
        ParticleEffects effects(settings.features, platform(), state, host, services.weather, {first, second});
        draw(story::startView, effects);
        return visibleSpriteCount();
    };
    EXPECT_EQ(dropsOnScreen(1, 0), 0U);
    EXPECT_GT(dropsOnScreen(0, 1), 0U);
}

TEST_F(ParticleEffectsTest, EveryPresetButTheOldShowerEmitsWithPicturesAndSoundsThatExist) {
    platform::Particles particles(stage, device, log);
    createAllParticles(particles, platform::contentSize);
    platform::DisplayObject group = stage.group();
    advance(0);
    // Drops what the setup logged, so that the check at the end sees only lines from the presets
    // and the spare types.
    log.lines.clear();
    for (const Preset& preset : presets()) {
        platform::Emitter& emitter = *preset.create(particles, std::string(preset.name), group);
        emitter.pose.position = platform::contentArea.center();
        particles.start(emitter);
        advance(2000);
        EXPECT_EQ(visibleSpriteCount() > 0, preset.name != "fx_shower") << preset.name;
        EXPECT_TRUE(preset.sound.empty() || audio.load(preset.sound)) << preset.name;
        // Without this stop, sprites of one preset could be counted for the next one.
        particles.stop(emitter);
    }
    for (const char* spareType : {"Flash", "Smoke2", "SnowCloud"})
        particles.attach(*particles.createEmitter(spareType, {}), spareType, {});
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("Waterfall")));
}

} // namespace
} // namespace quarnel
