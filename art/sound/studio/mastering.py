"""From a recipe to an MP3 file at its planned loudness."""

import subprocess
import tempfile
import zlib
from pathlib import Path

import numpy as np
import soundfile
from scipy import ndimage

from .dsp import RATE, decibels, fade, highpass, room, samples, unit

CEILING = decibels(-3)
START_THRESHOLD = decibels(-32)
END_THRESHOLD = decibels(-54)
FRAME_SAMPLES = 1152


def _trim(sound):
    level = np.abs(unit(sound)).max(axis=1)
    start = max(0, np.argmax(level > START_THRESHOLD) - samples(0.001))
    end = np.flatnonzero(level > END_THRESHOLD)[-1]
    return fade(sound[start:end + samples(0.03)], 0.0005, 0.03)


def _limit(sound, edges):
    """Ducks smoothly round each peak that would pass the ceiling."""
    window = samples(0.004) | 1
    gain = CEILING / np.maximum(np.abs(sound).max(axis=1), CEILING)
    gain = ndimage.uniform_filter1d(ndimage.minimum_filter1d(gain, window, mode=edges), window, mode=edges)
    return sound * gain[:, None]


def _master(sound, role):
    if role.loops:
        sound = sound - sound.mean(axis=0)
    else:
        # The same small space round every effect puts them all in one world.
        sound = _trim(room(highpass(sound, 38), 0.4, 0.17))
    for _ in range(4):
        sound = _limit(sound * decibels(role.level - role.measure(sound)), "wrap" if role.loops else "nearest")
    return sound


def _encode(sound):
    with tempfile.TemporaryDirectory() as folder:
        soundfile.write(Path(folder, "sound.wav"), sound, RATE, "PCM_24")
        subprocess.run(["lame", "--quiet", "--noreplaygain", "-V4", "sound.wav", "sound.mp3"], cwd=folder, check=True)
        return bytearray(Path(folder, "sound.mp3").read_bytes())


def _crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = crc >> 1 ^ (0xA001 if crc & 1 else 0)
    return crc


def _encode_loop(sound):
    """An encoder takes a file to lie between silences, and smears that edge into a click at the seam. So it gets a
    frame from round the corner at either end, and the gapless tag tells the decoder to drop those as well."""
    mp3 = _encode(np.pad(sound, ((FRAME_SAMPLES, FRAME_SAMPLES), (0, 0)), "wrap"))
    tag = mp3.index(b"LAME")
    delay_and_padding, checksum = slice(tag + 21, tag + 24), slice(tag + 34, tag + 36)
    dropped = int.from_bytes(mp3[delay_and_padding], "big") + (FRAME_SAMPLES << 12) + FRAME_SAMPLES
    mp3[delay_and_padding] = dropped.to_bytes(3, "big")
    mp3[checksum] = _crc16(mp3[:checksum.start]).to_bytes(2, "big")
    return mp3


def render(recipe, file):
    # Seeded by its path, a sound comes out the same whatever else is made or changed.
    np.random.seed(zlib.crc32(recipe.path.encode()))
    sound = _master(recipe.make(), recipe.role)
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_bytes(_encode_loop(sound) if recipe.role.loops else _encode(sound))
    if soundfile.info(file).frames != len(sound):
        raise ValueError(f"{recipe.path} does not decode to the length it was made with")
