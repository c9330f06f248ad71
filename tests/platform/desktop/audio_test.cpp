/*
 * Checks sound at three levels: a Mixer that renders into memory, DesktopAudio running in real
 * time, and the channel rules of Audio on the headless platform. The files are tones written by
 * the tests themselves, so the expected loudness and wave length are known numbers. With the
 * memory mixer a test asks for each stretch of time, and what it has rendered so far decides where
 * a sound or fade stands.
 */
#include "platform/desktop/desktop_audio.h"
#include "platform/desktop/mixer.h"
#include "support/headless_platform.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <numbers>

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr int mp3 = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
constexpr int ogg = SF_FORMAT_OGG | SF_FORMAT_VORBIS;

/// Half a second of whole waves, each a hundred frames long and 0.5 high.
void writeTone(const std::filesystem::path& path, int format) {
    std::vector<float> samples;
    // 22000 frames are exactly 220 waves, so the end runs into the start without a jump when the
    // tone loops. Each value goes in twice, once for each stereo channel.
    for (int frame = 0; frame < 22000; ++frame)
        samples.insert(samples.end(), 2, std::sin(static_cast<float>(frame) * std::numbers::pi_v<float> / 50) / 2);
    SF_INFO info{.samplerate = Mixer::memorySampleRate, .channels = 2, .format = format};
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    // This call counts single samples, not frames: 44000 here.
    sf_write_float(file, samples.data(), std::ssize(samples));
    sf_close(file);
}

class MixerTest : public testing::Test {
protected:
    std::shared_ptr<SoundFile> tone(int format, Loading loading) {
        const auto path = folder.path() / std::to_string(format);
        writeTone(path, format);
        return SoundFile::open(path, loading);
    }

    // Rendering uses up the time, so two calls measure two successive stretches. 20ms holds about
    // 880 frames, more than eight waves, so the top of a wave is always among them.
    float peakOfNext(Milliseconds time) { return std::ranges::max(mixer.render(time)); }

    support::TempFolder folder;
    Mixer mixer{Mixer::Output::memory};
};

TEST_F(MixerTest, LoopsKeepTheirBeatToTheSample) {
    for (const int format : {mp3, ogg}) {
        for (const Loading loading : {Loading::whole, Loading::streamed}) {
            mixer.play(1, tone(format, loading), Repeat::forever);
            mixer.render(100ms);
            const std::vector<float> output = mixer.render(2s);
            // A wave of 100 stereo frames is 200 samples. Every later sample is held against the
            // same place in the first wave, across several loops of the half second tone. A loop
            // that gained or lost three frames would differ by up to sin(3π/100), about 0.094, and
            // go over the limit of 0.08.
            constexpr std::size_t wave = 200;
            float worst = 0;
            for (std::size_t index = wave; index < output.size(); ++index)
                worst = std::max(worst, std::abs(output[index] - output[index % wave]));
            // Silence would repeat perfectly too, so the loudness is checked as well.
            EXPECT_NEAR(std::ranges::max(output), 0.5F, 0.05F);
            EXPECT_LT(worst, 0.08F) << std::hex << format;
        }
    }
}

TEST_F(MixerTest, AFadeEndsTheSoundAndLeavesTheChannelsVolumeForTheNext) {
    const auto sound = tone(ogg, Loading::whole);
    mixer.setVolume(2, 0.5F);
    mixer.play(2, sound, Repeat::forever);
    mixer.fadeOut(2, 1s);
    mixer.render(500ms);
    // Tone 0.5, channel volume 0.5 and a fade that is half done make 0.125.
    EXPECT_NEAR(peakOfNext(20ms), 0.125F, 0.02F);
    mixer.render(500ms);
    EXPECT_FALSE(mixer.isPlaying(2));

    mixer.play(2, sound, Repeat::once);
    // 0.5 times 0.5: the fade must not have left the channel at zero.
    EXPECT_NEAR(peakOfNext(450ms), 0.25F, 0.02F);
    mixer.render(100ms);
    EXPECT_EQ(mixer.update(0ms), std::nullopt);
    EXPECT_EQ(SoundFile::open(TORQUEMOOR_ASSETS "/icon.png", Loading::whole), nullptr);
}

TEST(DesktopAudio, AChannelComesFreeWhenItsSoundEndsWithOrWithoutASoundDevice) {
    const support::TempFolder folder;
    writeTone(folder.path() / "tone.mp3", mp3);
    DesktopAudio audio(folder.path());
    audio.setMasterVolume(0);
    EXPECT_EQ(audio.load("missing.mp3"), nullptr);
    ASSERT_EQ(audio.play(audio.load("tone.mp3")), 1);

    // The clock is real here. The 20s only end a test that hangs, as the tone lasts half a second.
    const auto patienceEnds = std::chrono::steady_clock::now() + 20s;
    while (audio.isPlaying(1) && std::chrono::steady_clock::now() < patienceEnds)
        std::this_thread::sleep_for(10ms);
    EXPECT_FALSE(audio.isPlaying(1));
}

TEST(Audio, EffectsTakeFreeChannelsButNeverReservedOnes) {
    support::HeadlessPlatform headless;
    headless.audio.assumeFilesExist = true;
    const auto clip = headless.audio.load("click.mp3");
    headless.audio.reserveChannels(2);
    for (int channel = 3; channel <= Audio::channelCount; ++channel)
        EXPECT_EQ(headless.audio.play(clip), channel);
    // Channels 1 and 2 are idle, yet an effect gets one only by naming it, as the next line does.
    EXPECT_EQ(headless.audio.play(clip), std::nullopt);
    EXPECT_EQ(headless.audio.play(clip, {.channel = 1}), 1);
    headless.audio.stop(7);
    EXPECT_EQ(headless.audio.play(clip), 7);
}

} // namespace
} // namespace platform
