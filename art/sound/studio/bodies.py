"""Solid things, as sets of decaying modes that can be struck, dropped, scraped or made to creak."""

from dataclasses import dataclass

import numpy as np
from numpy.random import uniform

from .dsp import (RATE, TAU, band, between, convolve, decay, fade, grains, length, lowpass, mix, noise, pulses, steady,
                  swell, timeline, unit, wander)

# How hard the striker is: the pitch above which it fails to excite a body.
FIST, BOOT, KNUCKLE, STEEL = 500, 1100, 2500, 9000


@dataclass(frozen=True)
class Material:
    ratios: tuple   # the lowest modes, as multiples of the first
    clutter: int    # how many irregular modes lie among and above them
    span: float     # how far up those reach
    ring: float     # seconds that the first mode lasts
    damping: float  # how much sooner the higher ones die
    contact: float  # share of plain contact noise

    def __call__(self, pitch, ring=None):
        return Body(self, pitch, ring or self.ring)


pipe = Material((1, 1.006, 2.756, 2.77, 5.404, 5.43, 8.933, 13.34), 4, 18, 1.3, 0.45, 0.15)
sheet = Material((1, 1.42, 1.93), 110, 55, 0.7, 0.35, 0.3)
barrel = Material((1, 1.02, 1.59, 2.14, 2.3, 2.65, 2.92, 3.5), 45, 30, 1.5, 0.55, 0.12)
tin = Material((1, 1.59, 2.14, 2.65), 34, 16, 0.35, 0.3, 0.3)
steel = Material((1, 1.47, 2.09, 2.56, 3.9), 12, 9, 0.25, 0.5, 0.4)
disc = Material((1, 1.004, 1.73, 2.33, 2.34, 3.91, 4.11, 6.3), 3, 9, 1.6, 0.6, 0.15)
wood = Material((1, 1.6, 2.57, 4.2), 26, 18, 0.17, 0.55, 0.35)
glass = Material((1, 1.003, 2.32, 4.25, 6.63), 2, 7, 0.6, 0.7, 0.12)
china = Material((1, 1.7, 2.4, 3.6, 4.9), 6, 7, 0.24, 0.45, 0.25)
plastic = Material((1, 1.8, 2.9), 24, 12, 0.07, 0.4, 0.5)
rubber = Material((1, 1.9, 2.7), 8, 7, 0.22, 0.9, 0.15)
cardboard = Material((1, 1.5), 30, 16, 0.08, 0.35, 0.8)


@dataclass(frozen=True)
class Body:
    material: Material
    pitch: float
    ring: float

    def _modes(self):
        # Seeded by the pitch, so that the same thing struck twice is heard as the same thing.
        shape = np.random.RandomState(round(self.pitch))
        clutter = 1.2 + (self.material.span - 1.2) * shape.uniform(size=self.material.clutter) ** 1.5
        ratios = np.concatenate([self.material.ratios, clutter])
        strengths = np.concatenate([np.ones(len(self.material.ratios)), 0.8 * clutter ** -0.2])
        lives = self.ring * ratios ** -self.material.damping * shape.uniform(0.7, 1, len(ratios))
        return [mode for mode in zip(self.pitch * ratios, strengths, lives) if mode[0] < 0.4 * RATE]

    def hit(self, striker=STEEL):
        """One blow, on another spot each time."""
        ringing = mix(*((0, np.sin(TAU * pitch * timeline(life)) * decay(life),
                         strength * uniform(0.3, 1) * np.random.choice((-1, 1)) / (1 + (pitch / striker) ** 2))
                        for pitch, strength, life in self._modes()))
        contact = band(noise(0.03), min(self.pitch, striker), 1.5 * striker) * decay(0.03)
        return mix((0, ringing), (0, contact, self.material.contact))

    def drop(self, gap=0.16, bounces=5, striker=STEEL):
        """Falls and bounces, each time sooner and softer."""
        liveliness = 0.64
        return mix(*((gap * (1 - liveliness ** bounce) / (1 - liveliness), self.hit(striker), liveliness ** bounce)
                     for bounce in range(bounces)))

    def driven(self, force):
        return convolve(force, self.hit())

    def scrape(self, seconds, grit=900):
        """Something is dragged across it, catching `grit` times a second."""
        force = (grains(seconds, grit) + 0.05 * noise(seconds)) * swell(seconds, 0.4) * (1.4 + wander(seconds, 18))
        return mix((0, self.driven(force)), (0, band(force, 1500, 7000), 0.3))

    def creak(self, rate):
        """Sticks and slips along a rate curve: a groan when slow, a squeal when fast."""
        seconds = length(rate)
        slips = pulses(rate * (1 + 0.07 * wander(seconds, 30)), 0.4) * (1.3 + wander(seconds, 9))
        return unit(lowpass(self.driven(fade(slips, 0.03, seconds / 4)), 4500))

    def ticks(self, rate):
        """A pawl or a tooth that knocks on it along a rate curve."""
        return self.driven(pulses(rate, 0.45))


def clatter(material, low, high, seconds, count, ring=None):
    """Several things of one material, pitched between low and high, knock together and settle."""
    things = [material(between(low, high), ring) for _ in range(min(count, 7))]
    times = np.append(0, uniform(size=count - 1) ** 1.3 * seconds)
    return mix(*((time, things[number % len(things)].hit(), uniform(0.35, 1) * (1 - 0.7 * time / seconds))
                 for number, time in enumerate(times)))


def thump(pitch, seconds=0.25):
    """The weight behind a blow: a panel or the ground giving way a little."""
    time = timeline(seconds)
    give = np.sin(TAU * pitch * (time + 0.012 * (1 - np.exp(-time / 0.02))))
    return unit((give + 0.8 * unit(lowpass(noise(seconds), 6 * pitch))) * decay(seconds))


def spring(pitch, seconds=0.7):
    """A coil. Its high pitches travel faster, so every echo is a falling chirp."""
    time = timeline(0.05)
    chirp = fade(np.sin(TAU * pitch * 0.14 * np.log1p(time / 0.012)), 0.001, 0.02)
    echoes = pulses(steady(seconds, pitch / 14)) * decay(seconds)
    return mix((0, convolve(echoes, chirp)), (0, pipe(pitch, seconds).hit(KNUCKLE), 0.5))
