"""Throats, hands and beaks."""

import numpy as np
from numpy.random import randint, uniform

from .bodies import KNUCKLE, wood
from .dsp import (band, between, buzz, convolve, curve, decay, fade, glide, length, lowpass, mix, noise, pulses,
                  repeat, resonate, steady, sweep, swell, tone, unit, wander)
from .fluids import crackle

# The first three resonances of the mouth.
VOWELS = {"a": (730, 1090, 2440), "e": (530, 1840, 2480), "i": (290, 2250, 3000), "o": (520, 850, 2400),
          "u": (320, 870, 2240)}


def voice(pitch, vowels, breath=0.1):
    """Sings along a pitch curve while the mouth moves through `vowels`."""
    seconds = length(pitch)
    throat = buzz(pitch * (1 + 0.015 * wander(seconds, 30)), 0.9) + breath * noise(seconds)
    times = np.linspace(0, seconds, len(vowels))
    formants = [curve(*zip(times, track)) for track in zip(*(VOWELS[vowel] for vowel in vowels))]
    return fade(sweep(throat, *formants, sharpness=5), 0.02, 0.04)


def babble(syllables, pitch):
    """The tune and rhythm of a sentence, in no language."""
    entries, time = [], 0.0
    for number in range(syllables):
        seconds = uniform(0.09, 0.2)
        note = pitch * uniform(0.92, 1.2) * (1 - 0.2 * number / syllables)
        vowels = np.random.choice(list(VOWELS), 2)
        entries += [(time, fade(band(noise(0.04), between(1200, 3500), 6000), 0.005, 0.02), uniform(0, 0.4)),
                    (time + 0.025, voice(glide((0, note), (seconds, note * uniform(0.85, 1.08))), vowels))]
        time += seconds + (0.12 if uniform() < 0.2 else 0)
    return mix(*entries)


def snore(seconds):
    """The soft palate flaps on the way in."""
    flaps = convolve(pulses(glide((0, 24), (seconds * 0.6, 41), (seconds, 30)), 0.4), decay(0.025))
    throat = resonate(flaps * (1 + 0.5 * np.random.standard_normal(len(flaps))), 140, 480, 950, 2300, sharpness=5)
    return unit(lowpass(throat, 2200) * swell(length(throat), 0.6))


def bite():
    """Teeth break something crisp."""
    return mix((0, wood(between(500, 800), 0.03).hit(), 0.6), (0, crackle(0.17, 1600, 700, 5500) * decay(0.17) ** 0.4))


def clap(palms):
    return resonate(noise(0.045) * decay(0.045), palms, palms * 2.2, sharpness=2.5)


def whistle(*points):
    """One note of a bird, through (time, pitch) points."""
    pitch = glide(*points)
    seconds = length(pitch)
    return tone(pitch * (1 + 0.008 * wander(seconds, 120)), (1, 0.06, 0.02)) * swell(seconds, uniform(0.25, 0.5))


def finch():
    """Three runs of notes, each lower than the last, and a flourish."""
    entries, time = [], 0.0
    for top, gap in ((5600, 0.085), (4600, 0.07), (3700, 0.1)):
        top *= uniform(0.95, 1.05)
        for _ in range(randint(4, 8)):
            entries.append((time, whistle((0, top), (0.02, top * 0.9), (0.05, top * 0.62)), 0.4 + 0.4 * time))
            time += gap
    return mix(*entries, (time, whistle((0, 3000), (0.06, 5200), (0.12, 3900), (0.22, 2400))))


def tit():
    high = uniform(4200, 4900)
    return repeat(randint(3, 7), 0.36, lambda _: mix(
        (0, whistle((0, high * 1.08), (0.1, high))), (0.14, whistle((0, high * 0.72), (0.14, high * 0.7)))), 0.02)


def sparrow():
    return repeat(randint(2, 6), uniform(0.2, 0.4),
                  lambda _: whistle((0, 3100), (0.025, uniform(4300, 5000)), (0.08, 3400)), 0.25)


def blackbird():
    """Never the same phrase twice: fluted notes, then a twitter."""
    entries, time = [], 0.0
    for _ in range(randint(4, 8)):
        seconds, pitch = uniform(0.1, 0.3), between(1600, 2900)
        entries.append((time, whistle((0, pitch), (seconds / 2, pitch * uniform(0.85, 1.25)),
                                      (seconds, pitch * uniform(0.8, 1.2))), uniform(0.6, 1)))
        time += seconds + uniform(0.01, 0.07)
    twitter = repeat(randint(3, 7), 0.05, lambda _: whistle((0, between(4000, 7000)), (0.04, between(3500, 6000))))
    return mix(*entries, (time, twitter, 0.3))


def dove():
    coos = ((0, 0.2), (0.32, 0.5), (0.95, 0.3), (1.55, 0.2), (1.85, 0.25))
    return mix(*((time, whistle((0, 430), (seconds / 3, 510), (seconds, 440))) for time, seconds in coos))


def crow():
    def caw(_):
        pitch = glide((0, 380), (0.08, 470), (0.3, 350))
        return voice(pitch * (1 + 0.12 * tone(steady(0.3, 72))), "aea", breath=0.3) * swell(0.3)

    return repeat(randint(2, 4), 0.52, caw)


def woodpecker():
    return convolve(pulses(curve((0, 17), (0.8, 24))) * decay(0.8) ** 0.3, wood(640, 0.05).hit(KNUCKLE))
