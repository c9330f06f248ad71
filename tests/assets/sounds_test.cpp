/*
 * Decodes the game's sounds with libsndfile and checks their levels, then plays the loops through
 * the mixer into memory to examine the moment when they start again. playedAcrossTheSeam() cuts
 * out the samples around that moment, and peak() and sharpestBend() judge them for a gap or a
 * click. Counts are in samples of both channels, so a frame is two of them.
 */
#include "platform/desktop/mixer.h"

#include <gtest/gtest.h>
#include <sndfile.hh>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <span>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int rate = 44100;
constexpr int channels = 2;

/// Interleaved stereo.
using Samples = std::vector<float>;

Samples decode(const fs::path& path) {
    SndfileHandle file(path.string());
    EXPECT_EQ(file.error(), SF_ERR_NO_ERROR) << file.strError();
    EXPECT_EQ(file.samplerate(), rate);
    EXPECT_EQ(file.channels(), channels);
    Samples samples(static_cast<std::size_t>(file.frames() * file.channels()));
    EXPECT_EQ(file.read(samples.data(), std::ssize(samples)), std::ssize(samples));
    return samples;
}

float peak(std::span<const float> samples) {
    float highest = 0;
    for (const float sample : samples)
        highest = std::max(highest, std::abs(sample));
    return highest;
}

/// How sharply the waveform bends, at most. A click is a bend far sharper than those around it.
float sharpestBend(std::span<const float> samples) {
    float sharpest = 0;
    // Neighbours of the same channel lie `channels` apart. The bend is nought on a straight line
    // (0, 0.1, 0.2) and 1 for a spike (0, 0.5, 0). The first and last frame lack a neighbour and
    // are left out.
    for (std::size_t i = channels; i + channels < samples.size(); ++i)
        sharpest = std::max(sharpest, std::abs(samples[i - channels] - 2 * samples[i] + samples[i + channels]));
    return sharpest;
}

/// What the speakers get from `side` samples before a loop starts again until as many after.
Samples playedAcrossTheSeam(const fs::path& path, std::ptrdiff_t side) {
    constexpr platform::Milliseconds stretch{500};
    // One pass of the file, so the sample at this index is the first of the second pass.
    const std::ptrdiff_t seam = SndfileHandle(path.string()).frames() * channels;
    platform::Mixer mixer(platform::Mixer::Output::memory);
    mixer.play(1, platform::SoundFile::open(path, platform::Loading::streamed), platform::Repeat::forever);
    Samples played;
    while (std::ssize(played) < seam + side) {
        const Samples next = mixer.render(stretch);
        played.insert(played.end(), next.begin(), next.end());
    }

    // The mixer adds no delay, or this would not be the seam.
    const Samples file = decode(path);
    for (std::ptrdiff_t index = 0; index < side; ++index)
        EXPECT_NEAR(played[seam + index], file[index], 1e-3);
    // The seam lies exactly in the middle, with `side` samples before and after it.
    return {played.begin() + seam - side, played.begin() + seam + side};
}

TEST(Sounds, EveryFileDecodesAndIsNeitherSilentNorClipped) {
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(TORQUEMOOR_ASSETS)) {
        if (entry.path().extension() != ".mp3")
            continue;
        SCOPED_TRACE(entry.path().string());
        const float highest = peak(decode(entry.path()));
        EXPECT_GT(highest, 0.02F);
        EXPECT_LT(highest, 1.0F);
        ++count;
    }
    // Without this, a folder with no sounds would pass.
    EXPECT_GT(count, 0);
}

TEST(Sounds, LoopsHaveNoGapOrClickAtTheSeam) {
    // 88 frames (88.2 rounded down), which makes 176 samples. Multiplying before dividing loses
    // the least.
    constexpr auto side = std::ptrdiff_t{2} * rate / 1000 * channels; // 2 ms
    for (const char* path : {
             "gameaudio/music_looped_countryintro.mp3",
             "gameaudio/music_looped_fastdrums.mp3",
             "gameaudio/music_looped_electriccountry.mp3",
             "gameaudio/music_transitions.mp3",
             "gameaudio/countryguitar.mp3",
             "gameaudio/forestambiencebirds.mp3",
             "gameaudio/vent3.mp3",
             "quarnel/gfx_particles/electric/electric_arc.mp3",
             "quarnel/gfx_particles/rain/rain.mp3",
             "quarnel/gfx_particles/snow/windsnow.mp3",
         }) {
        SCOPED_TRACE(path);
        const Samples seam = playedAcrossTheSeam(fs::path(TORQUEMOOR_ASSETS) / path, side);
        const auto before = std::span(seam).first(side);
        const auto after = std::span(seam).last(side);

        // With a loudest sample of 0.5, both halves have to exceed 0.1.
        EXPECT_GT(std::min(peak(before), peak(after)), peak(seam) / 5) << "a gap";
        // The bends right at the seam need samples from both sides, so they count in the whole but
        // in neither half.
        EXPECT_LT(sharpestBend(seam), 1.5F * std::max(sharpestBend(before), sharpestBend(after))) << "a click";
    }
}

} // namespace
