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
    for (std::size_t i = channels; i + channels < samples.size(); ++i)
        sharpest = std::max(sharpest, std::abs(samples[i - channels] - 2 * samples[i] + samples[i + channels]));
    return sharpest;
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
    EXPECT_GT(count, 0);
}

TEST(Sounds, LoopsHaveNoGapOrClickAtTheSeam) {
    constexpr std::ptrdiff_t side = 2 * rate / 1000 * channels;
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
        const Samples loop = decode(fs::path(TORQUEMOOR_ASSETS) / path);
        ASSERT_GT(std::ssize(loop), 2 * side);

        // The 2 ms on either side of the seam.
        Samples seam(loop.end() - side, loop.end());
        seam.insert(seam.end(), loop.begin(), loop.begin() + side);
        const auto before = std::span(seam).first(side);
        const auto after = std::span(seam).last(side);

        EXPECT_GT(std::min(peak(before), peak(after)), peak(seam) / 5) << "a gap";
        EXPECT_LT(sharpestBend(seam), 1.5F * std::max(sharpestBend(before), sharpestBend(after))) << "a click";
    }
}

} // namespace
