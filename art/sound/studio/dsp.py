"""Signals, filters and mixing.

A signal is an array of samples, with two columns if it is stereo. Times are in seconds and pitches in hertz.
Every instrument returns a signal that peaks at 1, so the gains in a recipe compare like with like.
"""

import numpy as np
from numpy.random import uniform
from scipy import interpolate, ndimage, signal

RATE = 44100
TAU = 2 * np.pi


def samples(seconds):
    return round(seconds * RATE)


def length(sound):
    return len(sound) / RATE


def timeline(seconds):
    return np.arange(samples(seconds)) / RATE


def decibels(level):
    """The gain that a level in dB stands for."""
    return 10 ** (level / 20)


def unit(sound):
    return sound / np.abs(sound).max()


def noise(seconds):
    return np.random.standard_normal(samples(seconds))


def between(low, high):
    """A random pitch, as likely in one octave as in another."""
    return low * (high / low) ** uniform()


def curve(*points):
    """Straight lines through (time, value) points. It lasts until the last of them."""
    times, values = zip(*points)
    return np.interp(timeline(times[-1]), times, values)


def glide(*points):
    """Like curve, with the rounded corners of something that has mass."""
    times, values = zip(*points)
    return interpolate.PchipInterpolator(times, values)(timeline(times[-1]))


def steady(seconds, value):
    return np.full(samples(seconds), float(value))


def wander(seconds, rate):
    """Drifts between -1 and 1, turning about `rate` times a second."""
    knots = uniform(-1, 1, int(seconds * rate) + 3)
    return interpolate.PchipInterpolator(np.arange(len(knots)) / rate, knots)(timeline(seconds))


def decay(seconds):
    """Falls by 60 dB."""
    return decibels(-60 * timeline(seconds) / seconds)


def swell(seconds, peak=0.3):
    """Rises until the fraction `peak` of its time, then sinks away."""
    return glide((0, 0), (seconds * peak, 1), (seconds, 0))


def fade(sound, rise=0.005, fall=0.05):
    time = np.arange(len(sound)) / RATE
    ramp = np.clip(np.minimum(time / rise, (time[-1] - time) / fall), 0, 1)
    return (sound.T * np.sin(ramp * np.pi / 2) ** 2).T


def first(seconds, sound):
    """The beginning of a longer sound."""
    return fade(sound[:samples(seconds)], 0.002, min(0.25, seconds / 4))


def cycles(pitch):
    """How many turns an oscillator has made at each sample of a pitch curve."""
    return np.cumsum(pitch) / RATE


def tone(pitch, partials=(1,)):
    """Harmonics of a pitch curve at the given strengths, leaving out those that would alias."""
    angle = TAU * cycles(pitch)
    return unit(sum(strength * np.sin(number * angle) * (number * pitch < 0.45 * RATE)
                    for number, strength in enumerate(partials, 1)))


def buzz(pitch, slope=1.0, count=40):
    """A reed, a throat or a coil. The smaller the slope, the brighter."""
    return tone(pitch, np.arange(1.0, count + 1) ** -slope)


def pulses(rate, unevenness=0.0):
    """One impulse for each turn of a rate curve, the first at once."""
    train = (np.diff(np.floor(cycles(rate)), prepend=-1) > 0).astype(float)
    return train * (1 - unevenness * uniform(size=len(train)))


def grains(seconds, density):
    """Impulses at random, `density` a second: many faint ones and a few strong."""
    count = samples(seconds)
    return (uniform(size=count) < density / RATE) * np.random.laplace(size=count)


def _butterworth(sound, kind, edges, order):
    return signal.sosfilt(signal.butter(order, edges, kind, fs=RATE, output="sos"), sound, axis=0)


def lowpass(sound, edge, order=2):
    return _butterworth(sound, "lowpass", edge, order)


def highpass(sound, edge, order=2):
    return _butterworth(sound, "highpass", edge, order)


def band(sound, low, high, order=2):
    return unit(_butterworth(sound, "bandpass", (low, high), order))


def resonate(sound, *pitches, sharpness=8):
    """What a cavity with these resonances makes of a sound."""
    return unit(sum(signal.lfilter(*signal.iirpeak(pitch, sharpness, fs=RATE), sound) for pitch in pitches))


def sweep(sound, *centres, sharpness=4):
    """Like resonate, for resonances that move along curves."""
    pitches, times, spectrum = signal.stft(sound, RATE, nperseg=512, noverlap=384)
    gain = 0
    for centre in centres:
        ratio = (pitches[:, None] + 1) / np.interp(times * RATE, np.arange(len(centre)), centre)
        gain = gain + 1 / (1 + (sharpness * (ratio - 1 / ratio)) ** 2) ** 0.75
    return unit(signal.istft(spectrum * gain, RATE, nperseg=512, noverlap=384)[1][:len(sound)])


def convolve(sound, response):
    return unit(signal.fftconvolve(sound, response))


def overdrive(sound, drive):
    return unit(np.tanh(drive * unit(sound)))


def pan(sound, position):
    """Places a mono sound between left (-1) and right (1)."""
    angle = (position + 1) * np.pi / 4
    return np.outer(sound, (np.cos(angle), np.sin(angle)))


def stereo(sound):
    return sound if sound.ndim == 2 else pan(sound, 0)


def layer(*entries):
    """Adds up (time, sound) and (time, sound, gain) entries."""
    is_stereo = any(entry[1].ndim == 2 for entry in entries)
    end = max(samples(entry[0]) + len(entry[1]) for entry in entries)
    total = np.zeros((end, 2) if is_stereo else end)
    for time, sound, *gain in entries:
        start = samples(time)
        total[start:start + len(sound)] += (stereo(sound) if is_stereo else sound) * (gain[0] if gain else 1)
    return total


def mix(*entries):
    return unit(layer(*entries))


def repeat(count, interval, make, looseness=0.08):
    """Plays make(0), make(1) and so on, as unevenly as a hand would."""
    return mix(*((interval * (number + uniform(-looseness, looseness) * (number > 0)), make(number), uniform(0.75, 1))
                 for number in range(count)))


def room(sound, seconds, wet):
    """Adds the stereo echo of a space that rings for `seconds` and swallows high pitches first."""
    def response():
        tail = layer((0, lowpass(noise(seconds), 1800) * decay(seconds)),
                     (0, lowpass(noise(seconds / 2), 7000) * decay(seconds / 2), 0.6))
        tail = np.pad(highpass(fade(tail, 0.01), 180), (samples(0.011), 0))
        return tail / np.linalg.norm(tail)

    dry = stereo(sound)
    echo = [signal.fftconvolve(0.7 * dry[:, side] + 0.3 * dry[:, 1 - side], response()) for side in (0, 1)]
    return layer((0, dry), (0, np.column_stack(echo), wet))


def fold(sound, seconds):
    """Makes a loop: whatever rings on past `seconds` is heard over the beginning."""
    period = samples(seconds)
    return np.pad(stereo(sound), ((0, -len(sound) % period), (0, 0))).reshape(-1, period, 2).sum(axis=0)


def tame(loop, rise, ratio=3.0, seconds=0.4):
    """Turns down whatever rises more than `rise` dB over a loop's mean power, so that nothing near leaps out of a
    bed that is heard for hours. The level is read round the seam, so the loop stays whole."""
    power = ndimage.uniform_filter1d((loop ** 2).sum(axis=1), samples(seconds), mode="wrap")
    over = np.maximum(0, 10 * np.log10(power / power.mean() + 1e-12) - rise)
    gain = ndimage.uniform_filter1d(decibels(-over * (1 - 1 / ratio)), samples(seconds), mode="wrap")
    return loop * gain[:, None]


def bed(make, seconds, overlap=1.0):
    """A wide loop of a steady noise: one take of make(time) for each ear, its ends crossed at equal power."""
    takes = np.column_stack([make(seconds + overlap)[:samples(seconds + overlap)] for _ in range(2)])
    rise = np.sin(np.linspace(0, np.pi / 2, samples(overlap)))[:, None]
    takes[:len(rise)] *= rise
    takes[-len(rise):] *= rise[::-1]
    return unit(fold(takes, seconds))
