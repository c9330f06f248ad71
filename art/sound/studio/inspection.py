"""Measures finished files as the game's decoder reads them, and draws them."""

from dataclasses import dataclass

import numpy as np
import soundfile

from . import loudness
from .catalogue import Role
from .dsp import RATE, decibels, length, unit

LEVEL_TOLERANCE = 1.0
HIGHEST_PEAK = -1.0
LATEST_ONSET_SECONDS = 0.010
ONSET_THRESHOLD = decibels(-40)
# A loop is heard for minutes on end: its loudest moment may stand out from the whole by this much, and no more.
HIGHEST_LEAP = 8.0


@dataclass
class Reading:
    path: str
    role: Role
    seconds: float
    level: float
    loudest: float
    peak: float
    onset: float

    def faults(self):
        if abs(self.level - self.role.level) > LEVEL_TOLERANCE:
            yield f"is at {self.level:.1f} LUFS, not {self.role.level}"
        if self.role.loops and self.loudest - self.level > HIGHEST_LEAP:
            yield f"leaps to {self.loudest:.1f} LUFS from {self.level:.1f} LUFS"
        if self.peak > HIGHEST_PEAK:
            yield f"peaks at {self.peak:.1f} dBTP"
        if self.onset > LATEST_ONSET_SECONDS:
            yield f"starts after {self.onset * 1000:.0f} ms"


def measure(recipe, file):
    sound = soundfile.read(file)[0]
    onset = np.argmax(np.abs(unit(sound)).max(axis=1) > ONSET_THRESHOLD) / RATE
    return Reading(recipe.path, recipe.role, length(sound), recipe.role.measure(sound), loudness.momentary(sound),
                   loudness.true_peak(sound), onset)


def table(readings):
    """One Markdown row for each role."""
    rows = ["| role | files | seconds | plan, LUFS | measured, LUFS | loudest moment, LUFS | highest peak, dBTP "
            "| latest onset, ms |",
            "|---|---|---|---|---|---|---|---|"]
    for role in sorted({reading.role for reading in readings}, key=lambda role: (role.loops, -role.level)):
        seconds, levels, loudest, peaks, onsets = np.transpose(
            [(each.seconds, each.level, each.loudest, each.peak, each.onset) for each in readings if each.role == role])
        rows.append(f"| {role.name} | {len(levels)} | {seconds.min():.1f} to {seconds.max():.1f} | {role.level} "
                    f"| {levels.min():.1f} to {levels.max():.1f} | {loudest.max():.1f} | {peaks.max():.1f} "
                    f"| {onsets.max() * 1000:.1f} |")
    return "\n".join(rows)


def contact_sheet(files, picture):
    """Each file's waveform over its spectrogram."""
    from matplotlib.figure import Figure  # slow to load, and seldom wanted

    columns = int(np.ceil(np.sqrt(len(files)) * 0.8))
    figure = Figure(figsize=(20, 13))
    cells = figure.add_gridspec(-(-len(files) // columns), columns, left=0.02, right=0.99, bottom=0.02, top=0.98,
                                hspace=0.3, wspace=0.12)
    for cell, file in zip(cells, files):
        sound = soundfile.read(file)[0].mean(axis=1)
        wave, spectrum = cell.subgridspec(2, 1, height_ratios=(1, 3), hspace=0).subplots(sharex=True)
        wave.plot(np.arange(len(sound)) / RATE, sound, linewidth=0.3)
        wave.set_title(file.stem, fontsize=10, pad=1)
        wave.set_ylim(-0.8, 0.8)
        wave.axis("off")
        spectrum.specgram(sound + 1e-9, 1024, RATE, noverlap=896 if length(sound) < 10 else 0, vmin=-115, vmax=-40,
                          cmap="magma")
        spectrum.set_yscale("function", functions=(lambda pitch: np.sqrt(np.abs(pitch)), np.square))
        spectrum.set(ylim=(0, 14000), yticks=(200, 1000, 4000, 10000), yticklabels=(".2", "1", "4", "10k"))
        spectrum.tick_params(labelsize=7, pad=1)
    figure.savefig(picture)
