"""Mains hum, sparks, static and the voices of gadgets."""

import numpy as np

from .dsp import (TAU, band, buzz, decay, fade, mix, noise, overdrive, resonate, steady, timeline, tone, unit, wander)
from .fluids import crackle

MAINS = 60


def pitch_of(semitones):
    """Counted from the G above middle C, the home note of the game's tunes, so that gadgets are in key."""
    return 392 * 2 ** (semitones / 12)


def hum(seconds):
    return fade(tone(steady(seconds, MAINS), (0.5, 1, 0.3, 0.6, 0.15, 0.35, 0.1, 0.2, 0.05, 0.12)), 0.02, seconds / 3)


def spark(seconds):
    """An arc, which strikes anew on every half wave of the mains."""
    strikes = np.abs(np.sin(TAU * MAINS * timeline(seconds))) ** 8
    sizzle = band(noise(seconds), 900, 9000) * strikes + 0.3 * buzz(steady(seconds, 2 * MAINS), 0.5)
    return fade(unit(sizzle * (1.2 + wander(seconds, 35)) + crackle(seconds, 200)), 0.002, seconds / 3)


def static(seconds, low=300, high=5000):
    return fade(unit(band(noise(seconds), low, high) * (1 + 0.3 * wander(seconds, 9)) + 0.5 * crackle(seconds, 60)))


def chime(semitones, seconds=0.5):
    """A soft synthesiser bell, bright at first."""
    angle = TAU * pitch_of(semitones) * timeline(seconds)
    return fade(np.sin(angle + 1.6 * decay(seconds) * np.sin(3 * angle)) * decay(seconds), 0.002)


def bleep(semitones, seconds=0.07):
    """A piezo sounder."""
    return fade(tone(steady(seconds, pitch_of(semitones)), (1, 0.1, 0.3, 0, 0.12)), 0.003, 0.015)


def tune(voice, interval, *notes):
    return mix(*((number * interval, voice(note)) for number, note in enumerate(notes)))


def small_speaker(sound, drive=2.0):
    cone = overdrive(band(sound, 380, 3200, order=3), drive)
    return band(cone + 0.5 * resonate(cone, 1700), 300, 4200)
