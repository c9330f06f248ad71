"""The meters of EBU R128, for stereo signals."""

import numpy as np
from scipy import signal

from .dsp import RATE, samples

# The K-weighting of ITU-R BS.1770 at 44.1 kHz: a shelf for the head, then a high-pass.
_WEIGHTING = ((1.530841230, -2.650979995, 1.169079080, 1, -1.663655113, 0.712595428),
              (1, -2, 1, 1, -1.989169674, 0.989199036))
assert RATE == 44100


def _block_powers(sound, step):
    """Mean power of each 400 ms."""
    block = samples(0.4)
    padded = np.pad(sound, ((0, max(0, block - len(sound))), (0, 0)))
    energy = np.append(0, np.cumsum((signal.sosfilt(_WEIGHTING, padded, axis=0) ** 2).sum(axis=1)))
    return (energy[block:] - energy[:-block])[::samples(step)] / block


def _lufs(power):
    return -0.691 + 10 * np.log10(np.maximum(power, 1e-20))


def momentary(sound):
    """Loudness of the loudest 400 ms, in LUFS: what makes a player jump or not."""
    return _lufs(_block_powers(sound, 0.01).max())


def integrated(sound):
    """Gated loudness of the whole, in LUFS."""
    powers = _block_powers(sound, 0.1)
    powers = powers[_lufs(powers) > -70]
    return _lufs(powers[_lufs(powers) > _lufs(powers.mean()) - 10].mean())


def true_peak(sound):
    """In dBTP."""
    return 20 * np.log10(np.abs(signal.resample_poly(sound.astype(np.float32), 4, 1)).max())
