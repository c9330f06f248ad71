"""Engines, motors, horns and the small mechanisms of doors and tools."""

import numpy as np

from .bodies import BOOT, KNUCKLE, plastic, sheet, steel, thump, tin, wood
from .dsp import (band, buzz, convolve, curve, cycles, decay, fade, glide, highpass, length, lowpass, mix, noise,
                  overdrive, pulses, resonate, steady, tone, unit, wander)

# How strongly each firing of a four-stroke cycle reaches the tailpipe. The unevenness is an engine's character.
V8 = (1, 0.55, 0.9, 1, 0.5, 0.85, 0.45, 0.6)
SIX = (1, 0.85, 0.92, 0.8, 0.95, 0.83)
FOUR = (1, 0.7, 0.9, 0.62)
V_TWIN = (1, 0, 0, 0.85, 0, 0, 0, 0)
SINGLE = (1,)

# The two trumpets of the horn that wakes Odo.
AIR_HORN = (311, 370)


def engine(rpm, firings, tailpipe, rasp=0.4):
    """Exhaust pulses along an rpm curve, through a pipe that resonates at odd multiples of `tailpipe`."""
    seconds = length(rpm)
    rate = rpm / 120 * len(firings) * (1 + 0.02 * wander(seconds, 14))
    throttle = np.clip(lowpass(np.gradient(rpm) * 12, 12), -0.3, 0.6)
    effort = 0.45 + 0.4 * rpm / rpm.max() + throttle
    bangs = pulses(rate, 0.15) * np.take(firings, cycles(rate).astype(int), mode="wrap") * effort
    blast = convolve(bangs, decay(0.012))
    note = resonate(highpass(blast, 40), *(tailpipe * mode for mode in (1, 3.05, 4.9, 7.2, 11)), sharpness=3)
    gas = band(blast * np.random.standard_normal(len(blast)), 400, 3800)
    valves = steel(1500, 0.02).driven(pulses(rpm / 30, 0.7))
    return fade(lowpass(overdrive(mix((0, note), (0, gas, rasp / 2), (0, valves, 0.03)), 2), 5500), 0.01, 0.35)


def motor(speed, teeth=9):
    """An electric motor and its gears, along a curve of turns a second."""
    seconds = length(speed)
    speed = speed * (1 + 0.012 * wander(seconds, 20))
    brushes = band(noise(seconds), 1500, 7500) * (1 + 0.7 * tone(speed))
    whine = tone(speed * teeth, (1, 0.5, 0.25)) * (1 + 0.5 * tone(speed))
    return fade(unit((0.6 * buzz(speed, 0.8, 24) + 0.35 * whine + 0.45 * brushes) * (speed / speed.max()) ** 0.8))


def starter(seconds, pace=6.0):
    """Drags an engine over, slowing against each compression."""
    strokes = curve((0, pace), (seconds, pace * 0.8))
    labour = tone(strokes)
    return mix((0, steel(500, 0.08).hit(), 0.6), (0, lowpass(motor(75 + 20 * labour, 11), 3000) * (1 + 0.5 * labour)),
               (0.05, convolve(pulses(strokes), thump(75, 0.14)), 0.7))


def horn(seconds, pitches, bell):
    """Diaphragms that scoop up to their pitches, behind a bell that resonates at `bell`."""
    scoop = glide((0, 0.9), (0.04, 1), (seconds - 0.06, 0.995), (seconds, 0.93))
    reeds = overdrive(sum(buzz(pitch * scoop * (1 + 0.002 * wander(seconds, 25)), 0.8) for pitch in pitches), 2)
    return fade(lowpass(resonate(reeds, bell, bell * 2.1, sharpness=1.6), 6000), 0.02, 0.07)


def switch(pitch=1400):
    """Over the spring, and home."""
    return mix((0, plastic(pitch * 1.3, 0.025).hit(), 0.5), (0.022, plastic(pitch, 0.045).hit()))


def latch(pitch=900):
    return mix((0, steel(pitch * 1.6, 0.06).hit(), 0.6), (0.045, steel(pitch, 0.12).hit()),
               (0.05, tin(pitch / 2.5, 0.1).hit(KNUCKLE), 0.5))


def ratchet(seconds, pitch=1900, rate=42):
    return steel(pitch, 0.04).ticks(glide((0, rate * 0.6), (seconds / 2, rate), (seconds, rate * 0.6)))


def hammering(seconds, rate, anvil):
    """The hammer of an impact tool."""
    return overdrive(anvil.ticks(steady(seconds, rate)), 2)


def panel_slam(pitch):
    """A car's door or lid shuts on its seal."""
    return mix((0, thump(pitch * 0.8, 0.35)), (0, sheet(pitch, 0.4).hit(BOOT), 0.9), (0.004, latch(750), 0.45))


def footstep(tread):
    """Heel, then sole, with a little grit under it."""
    scuff = band(noise(0.09), 900, 5000) * decay(0.09)
    return mix((0, tread.hit(BOOT)), (0, thump(85, 0.14), 0.6), (0.05, tread.hit(KNUCKLE), 0.35), (0.05, scuff, 0.15))


def door_slam(pitch):
    """A plank door meets its frame."""
    return mix((0, wood(pitch, 0.3).drop(0.05, 3, BOOT)), (0, thump(70), 0.6), (0.01, latch(1000), 0.35))
