#pragma once

#include "platform/audio.h"

#include <filesystem>
#include <span>
#include <vector>

struct sf_private_tag;

namespace platform {

enum class Loading { whole, streamed };

/// An MP3 or Ogg file of one or two channels. Opening it reads only its header, so it costs a tap no time.
struct SoundFile final : AudioClip {
    /// Null when the file is not a sound that can be played.
    static std::shared_ptr<SoundFile> open(const std::filesystem::path& file, Loading loading);

    std::filesystem::path file;
    Loading loading = Loading::whole;
    int sampleRate = 0;
    int channels = 0;
    /// Of a whole sound, filled by its first reader. Only the thread that mixes may touch them.
    std::vector<float> samples;
};

/// Reads one playing of a sound from start to end, or round and round without a gap.
class SoundReader {
public:
    SoundReader(std::shared_ptr<SoundFile> sound, Repeat repeat);

    const SoundFile& sound() const { return *sound_; }
    /// Fills `buffer` with interleaved samples and returns how many. Fewer than fit means that the sound has ended.
    std::size_t read(std::span<float> buffer);

private:
    std::size_t readOnce(std::span<float> buffer);
    void rewind();

    std::shared_ptr<SoundFile> sound_;
    Repeat repeat_;
    std::shared_ptr<sf_private_tag> stream_;
    std::size_t position_ = 0;
};

} // namespace platform
