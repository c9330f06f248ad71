"""Water, air and fire, and the loose things that behave like them: leaves, gravel, foil."""

import numpy as np
from numpy.random import uniform

from .dsp import (band, between, convolve, curve, decay, fade, glide, grains, mix, noise, resonate, samples, sweep,
                  swell, tone, unit, wander)


def bubble(pitch, rise=0.5):
    """A bubble rings for a few dozen cycles and sharpens as it nears the surface."""
    seconds = 0.012 + 42 / pitch
    return fade(tone(curve((0, pitch), (seconds, pitch * (1 + rise)))) * decay(seconds), 0.0007, 0.005)


def bubbles(seconds, density, low, high):
    pitches = [between(low, high) for _ in range(round(seconds * density))]
    return mix(*((uniform(0, seconds), bubble(pitch, uniform(0.1, 0.8)), uniform() ** 3 * (low / pitch) ** 0.4)
                 for pitch in pitches))


def stream(seconds, low=500, high=5000):
    """Running water."""
    spray = band(noise(seconds), 2 * low, 2 * high) * (1 + 0.4 * wander(seconds, 25))
    return mix((0, bubbles(seconds, 450, low, high)), (0, spray, 0.2))


def slosh(pitch, swings=3, pace=0.3):
    """Liquid swings about in a vessel whose air resonates at `pitch`."""
    def wave():
        wash = sweep(noise(pace), glide((0, pitch * 1.5), (pace / 2, pitch * 4), (pace, pitch * 2)), sharpness=2)
        return mix((0, wash * swell(pace), 0.5), (0.03, bubbles(pace * 0.7, 130, pitch, pitch * 7)))

    return mix(*((swing * pace, wave(), 0.75 ** swing) for swing in range(swings)))


def glug(pitch, count, pace):
    """Air gulps back into a bottle, deeper each time as it empties."""
    def gulp(number):
        note = pitch * 0.96 ** number * uniform(0.95, 1.05)
        return mix((0, bubble(note, 0.9)), (0.02, bubbles(pace, 70, 3 * note, 10 * note), 0.3))

    return mix(*((pace * (number + uniform(0, 0.2)), gulp(number), uniform(0.6, 1)) for number in range(count)))


def hiss(seconds, nozzle=4000, rise=0.01, fall=0.08):
    """Gas leaves a nozzle under pressure."""
    jet = noise(seconds) * (1 + 0.15 * wander(seconds, 40))
    return fade(band(jet, nozzle / 3, min(2.2 * nozzle, 12000)) + 0.5 * resonate(jet, nozzle), rise, fall) / 1.2


def puff(seconds, nozzle=3000):
    """A little gas, soon spent."""
    return unit(hiss(seconds, nozzle, 0.003) * decay(seconds) ** 0.5)


def whoosh(seconds, start, end):
    return unit(sweep(noise(seconds), glide((0, start), (seconds, end)), sharpness=1.5) * swell(seconds, 0.4))


def wind(seconds, low, high, gusts=0.2):
    return unit(band(noise(seconds), low, high, order=1) * (1 + 0.55 * wander(seconds, gusts)))


def crackle(seconds, density, low=1200, high=8000):
    """Tiny snaps of several sizes."""
    def snaps():
        snap = resonate(noise(0.012) * decay(0.012) ** 2, between(low, high), sharpness=1.5)
        return convolve(grains(seconds, max(density / 4, 8 / seconds)), snap)[:samples(seconds)]

    return unit(sum(snaps() for _ in range(4)))


def rustle(seconds, low=1500, high=7000, density=1500):
    """A handful of leaves, paper or cloth is disturbed."""
    return unit(crackle(seconds, density, low, high) * swell(seconds, 0.25) * (1.3 + wander(seconds, 16)))


def flame(seconds):
    return fade(unit(band(noise(seconds), 70, 520) * np.abs(1 + 0.8 * wander(seconds, 11))), 0.06, seconds / 3)
