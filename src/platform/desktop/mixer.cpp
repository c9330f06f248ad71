/*
 * Plays one voice per channel through OpenAL, into the speakers or into memory. Each voice reads
 * its sound piece by piece into a ring of buffers, and update() refills those that were played,
 * moves the fades on and drops voices that have ended. It returns how soon it must be called
 * again, or nothing when all is silent and the device has been paused. Without an open device,
 * play() does nothing.
 */
#include "platform/desktop/mixer.h"

#include "platform/desktop/owned.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

namespace platform {
namespace {

// Three quarters of a second lie queued, so the mixer needs to wake only a few times a second.
constexpr std::size_t framesPerBuffer = 8192;
constexpr std::size_t buffersPerVoice = 4;
// At 44100 Hz a buffer lasts about 186 ms and four last about 743, so a wake that comes somewhat
// late still finds sound in the queue.
constexpr Milliseconds feedingInterval{200};
constexpr Milliseconds fadingInterval{10};

} // namespace

/// The OpenAL device and its context, on the speakers or in memory. The speakers are paused while nothing plays.
class Mixer::Device {
public:
    explicit Device(Output output)
        : output_(output),
          device_(output == Output::memory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr)) {
        // The limiter would work out a logarithm and an exponential for every sample, which on a still view with its
        // ambience was most of the mixing. Without it, a mix that goes past full scale is clipped rather than squeezed.
        std::vector<ALCint> attributes{ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE};
        if (output == Output::memory)
            attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                 ALC_FLOAT_SOFT, ALC_FREQUENCY, memorySampleRate});
        // OpenAL reads the attributes up to a zero.
        attributes.push_back(0);
        if (device_)
            context_.reset(alcCreateContext(device_.get(), attributes.data()));
        alcMakeContextCurrent(context_.get());
    }

    // The context must no longer be current when the members are destroyed. They go in reverse
    // order, the context before its device.
    ~Device() { alcMakeContextCurrent(nullptr); }

    bool isOpen() const { return context_ != nullptr; }

    /// An idle device would go on mixing silence.
    void rest() {
        if (isOpen() && output_ == Output::speakers)
            alcDevicePauseSOFT(device_.get());
    }

    void wake() {
        if (output_ == Output::speakers)
            alcDeviceResumeSOFT(device_.get());
    }

    void render(std::span<float> stereo) {
        // The count is in frames, and a stereo frame takes two samples.
        alcRenderSamplesSOFT(device_.get(), stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
    }

private:
    Output output_;
    Owned<ALCdevice, alcCloseDevice> device_;
    Owned<ALCcontext, alcDestroyContext> context_;
};

/// One sound being played. Whole and streamed sounds alike pass through a short queue of buffers.
class Mixer::Voice {
public:
    Voice(SoundReader reader, float volume) : reader_(std::move(reader)) {
        alGenSources(1, &source_);
        alGenBuffers(buffersPerVoice, buffers_.data());
        alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        setVolume(volume);
        // A short sound leaves some buffers out of the queue: 20000 frames fill two and part of a
        // third.
        for (const ALuint buffer : buffers_)
            enqueue(buffer);
        alSourcePlay(source_);
    }

    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    ~Voice() {
        // The source goes first, since a buffer cannot be deleted while a source still holds it.
        alDeleteSources(1, &source_);
        alDeleteBuffers(buffersPerVoice, buffers_.data());
    }

    void setVolume(float volume) {
        volume_ = volume;
        alSourcef(source_, AL_GAIN, volume_ * fadeLevel_);
    }

    bool isFading() const { return fadePerMillisecond_ > 0; }
    // Falls from the level reached so far, so a second fade does not jump back up: from 0.5 over
    // 100 ms it loses 0.005 each millisecond. The time must be above zero, which Mixer::fadeOut()
    // sees to.
    void fadeOut(Milliseconds time) { fadePerMillisecond_ = fadeLevel_ / static_cast<float>(time.count()); }

    /// Returns false once the sound has ended or faded away.
    bool update(Milliseconds elapsed) {
        fadeLevel_ -= fadePerMillisecond_ * static_cast<float>(elapsed.count());
        if (fadeLevel_ <= 0)
            return false;
        setVolume(volume_);

        // A source that has played its whole queue stops, and new buffers alone do not start it
        // again. That is why it is played once more below, after the refill.
        const bool hasRunDry = property(AL_SOURCE_STATE) != AL_PLAYING;
        for (ALint played = property(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source_, 1, &buffer);
            enqueue(buffer);
        }
        // At the end of the sound enqueue() adds nothing, so the queue shrinks with each update
        // until it is empty.
        if (property(AL_BUFFERS_QUEUED) == 0)
            return false;
        if (hasRunDry)
            alSourcePlay(source_);
        return true;
    }

private:
    ALint property(ALenum name) const {
        ALint value = 0;
        alGetSourcei(source_, name, &value);
        return value;
    }

    void enqueue(ALuint buffer) {
        const SoundFile& sound = reader_.sound();
        std::vector<float> samples(framesPerBuffer * sound.channels);
        // read() tells how many samples it delivered, so the last buffer may be shorter than the
        // others.
        samples.resize(reader_.read(samples));
        if (samples.empty())
            return;
        alBufferData(buffer, sound.channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                     static_cast<ALsizei>(std::span(samples).size_bytes()), sound.sampleRate);
        alSourceQueueBuffers(source_, 1, &buffer);
    }

    SoundReader reader_;
    ALuint source_ = 0;
    std::array<ALuint, buffersPerVoice> buffers_{};
    float volume_ = 1;
    float fadeLevel_ = 1;
    float fadePerMillisecond_ = 0;
};

Mixer::Mixer(Output output) : device_(std::make_unique<Device>(output)) {
    volumes_.fill(1);
}

Mixer::~Mixer() = default;

void Mixer::play(int channel, std::shared_ptr<SoundFile> sound, Repeat repeat) {
    if (!device_->isOpen())
        return;
    device_->wake();
    // The old voice gives back its source and buffers before the new one asks for its own.
    // Channels count from 1, the array from 0.
    voices_.at(channel - 1).reset();
    voices_.at(channel - 1) = std::make_unique<Voice>(SoundReader(std::move(sound), repeat), volumes_.at(channel - 1));
}

void Mixer::setVolume(int channel, float volume) {
    // Kept even while the channel is silent, because the next play() starts with it.
    volumes_.at(channel - 1) = std::clamp(volume, 0.F, 1.F);
    if (isPlaying(channel))
        voices_.at(channel - 1)->setVolume(volumes_.at(channel - 1));
}

void Mixer::setMasterVolume(float volume) {
    if (device_->isOpen())
        alListenerf(AL_GAIN, std::clamp(volume, 0.F, 1.F));
}

void Mixer::fadeOut(int channel, Milliseconds time) {
    auto& voice = voices_.at(channel - 1);
    if (voice && time > Milliseconds{0})
        voice->fadeOut(time);
    else
        voice.reset();
}

std::optional<Milliseconds> Mixer::update(Milliseconds elapsed) {
    std::optional<Milliseconds> next;
    for (auto& voice : voices_) {
        if (voice && !voice->update(elapsed))
            voice.reset();
        // One fading voice is enough for the short interval: after it has set 10 ms, a steady
        // voice keeps that value instead of its own 200.
        if (voice)
            next = voice->isFading() ? fadingInterval : next.value_or(feedingInterval);
    }
    if (!next)
        device_->rest();
    return next;
}

std::vector<float> Mixer::render(Milliseconds time) {
    // Rendering in steps of 10 ms lets fades and refills happen between them. At 48000 Hz a step
    // is 960 samples, and a time of 25 ms is cut to two steps.
    constexpr std::size_t samplesPerStep = 2 * fadingInterval.count() * memorySampleRate / 1000;
    std::vector<float> output(static_cast<std::size_t>(time / fadingInterval) * samplesPerStep);
    for (std::size_t start = 0; start < output.size(); start += samplesPerStep) {
        device_->render(std::span(output).subspan(start, samplesPerStep));
        update(fadingInterval);
    }
    return output;
}

} // namespace platform
