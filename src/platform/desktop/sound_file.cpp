/*
 * Reads sounds through libsndfile. `open` checks the header and closes the file again, and a
 * SoundReader opens it anew when it needs the samples. A whole sound is decoded by its first
 * reader into the shared SoundFile, while a streamed one is read from disk bit by bit.
 */
#include "platform/desktop/sound_file.h"

#include "platform/desktop/owned.h"

#include <sndfile.h>

#include <algorithm>

namespace platform {
namespace {

Owned<SNDFILE, sf_close> openStream(const std::filesystem::path& file, SF_INFO& format) {
    return Owned<SNDFILE, sf_close>(sf_open(file.c_str(), SFM_READ, &format));
}

// libsndfile wants room for a whole number of frames, so a stereo buffer needs an even size.
std::size_t readStream(SNDFILE* stream, std::span<float> buffer) {
    return static_cast<std::size_t>(sf_read_float(stream, buffer.data(), std::ssize(buffer)));
}

} // namespace

std::shared_ptr<SoundFile> SoundFile::open(const std::filesystem::path& file, Loading loading) {
    SF_INFO format{};
    if (!openStream(file, format) || format.channels > 2 || format.frames <= 0 || format.frames == SF_COUNT_MAX)
        return nullptr;
    auto sound = std::make_shared<SoundFile>();
    // Multiplying first keeps the fraction of a second: 66150 frames at 44100 give 1500.
    sound->duration = Milliseconds{format.frames * 1000 / format.samplerate};
    sound->file = file;
    sound->loading = loading;
    sound->sampleRate = format.samplerate;
    sound->channels = format.channels;
    return sound;
}

SoundReader::SoundReader(std::shared_ptr<SoundFile> sound, Repeat repeat) : sound_(std::move(sound)), repeat_(repeat) {
    if (!sound_->samples.empty())
        return;
    SF_INFO format{};
    stream_ = openStream(sound_->file, format);
    if (stream_ && sound_->loading == Loading::whole) {
        sound_->samples.resize(static_cast<std::size_t>(format.frames * format.channels));
        // Cuts the samples down to what was really decoded, which can be less than the header
        // promises.
        sound_->samples.resize(readStream(stream_.get(), sound_->samples));
        stream_.reset();
    }
}

std::size_t SoundReader::read(std::span<float> buffer) {
    std::size_t filled = readOnce(buffer);
    while (filled < buffer.size() && repeat_ == Repeat::forever) {
        rewind();
        const std::size_t more = readOnce(buffer.subspan(filled));
        // A sound that gives nothing even from its start would keep this loop running forever.
        if (more == 0)
            break;
        filled += more;
    }
    return filled;
}

std::size_t SoundReader::readOnce(std::span<float> buffer) {
    if (stream_)
        return readStream(stream_.get(), buffer);
    const auto rest = std::span(sound_->samples).subspan(position_);
    const std::size_t count = std::min(rest.size(), buffer.size());
    std::ranges::copy(rest.first(count), buffer.begin());
    position_ += count;
    return count;
}

void SoundReader::rewind() {
    position_ = 0;
    if (stream_)
        sf_seek(stream_.get(), 0, SEEK_SET);
}

} // namespace platform
