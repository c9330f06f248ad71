"""Plays ABC scores on the sound font.

Each voice is recorded alone and set to a measured loudness, so the balance does not hang on the font's samples.
A score steers that with comments, one for each voice in order:

    %mix level=-6 pan=0.4 ring=1 strum=0.012

`level` is in LU from the lead, `ring=1` lets notes sound to the end of their bar, and `strum` is the time from one
string of a chord to the next. `%swing 0.6` gives the first of two quavers that share of the beat.
"""

import math
import re
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

import mido
import numpy as np
import soundfile
from numpy.random import normal

from . import loudness
from .dsp import RATE, decibels, fade, fold, highpass, layer, pan, room, samples, unit

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
SCORES = Path(__file__).resolve().parent.parent / "scores"
RELEASE_SECONDS = 2.5
DAMPING_SECONDS = 0.6
TIMING_SPREAD_SECONDS = 0.004
VELOCITY_SPREAD = 4

# General MIDI programs of the instruments that play single phrases.
GLOCKENSPIEL, MARIMBA, STEEL_GUITAR, CLEAN_GUITAR, DRIVEN_GUITAR, BASS = 9, 12, 25, 27, 29, 33
MUTED_TRUMPET, HARMONICA, BANJO, FIDDLE = 59, 22, 105, 110


@dataclass
class Note:
    """Times are in beats."""
    start: float
    end: float
    key: int
    velocity: int


@dataclass
class Voice:
    channel: int
    program: int
    notes: list


@dataclass
class Score:
    beat_seconds: float
    bar_beats: float
    voices: list

    def beats(self):
        last = max(note.end for voice in self.voices for note in voice.notes)
        return math.ceil(last / self.bar_beats - 0.01) * self.bar_beats


def _read_voice(track, ticks_per_beat):
    voice, sounding, ticks = Voice(0, 0, []), {}, 0
    for message in track:
        ticks += message.time
        # abc2midi starts notes a tick or two late, which would put the first beat of a bar off the grid.
        beat = round(ticks / ticks_per_beat * 48) / 48
        if message.type == "program_change":
            voice.program = message.program
        elif message.type == "note_on":
            voice.channel = message.channel
            sounding[message.note] = Note(beat, beat, message.note, message.velocity)
            voice.notes.append(sounding[message.note])
        elif message.type == "note_off":
            sounding[message.note].end = beat
    return voice


def _read(abc):
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "score.abc").write_text(abc)
        report = subprocess.run(["abc2midi", "score.abc", "-o", "score.mid"], cwd=folder, check=True, text=True,
                                capture_output=True).stdout
        if re.search("Error|Warning", report):
            raise ValueError(report)
        midi = mido.MidiFile(Path(folder, "score.mid"))
    header = {message.type: message for message in midi.tracks[0]}
    metre = header["time_signature"]
    voices = [_read_voice(track, midi.ticks_per_beat) for track in midi.tracks]
    return Score(header["set_tempo"].tempo / 1e6, 4 * metre.numerator / metre.denominator,
                 [voice for voice in voices if voice.notes])


def _perform(score, voice, swing=0.5, ring=0, strum=0.0):
    """Yields (time, key, velocity) for a player's reading of a voice; velocity 0 ends a note."""
    def seconds(beat):
        return (beat // 1 + np.interp(beat % 1, (0, 0.5, 1), (0, swing, 1))) * score.beat_seconds

    for number, note in enumerate(voice.notes):
        strings_below = sum(other.start == note.start and other.key < note.key for other in voice.notes)
        end = max(note.end, (note.start // score.bar_beats + 1) * score.bar_beats) if ring else note.end
        end = min([end] + [later.start for later in voice.notes[number + 1:] if later.key == note.key])
        on = seconds(note.start) + strum * strings_below + abs(normal(0, TIMING_SPREAD_SECONDS))
        yield on, note.key, int(np.clip(normal(note.velocity, VELOCITY_SPREAD), 1, 127))
        yield max(on + 0.02, seconds(end) - 0.005), note.key, 0


def _record(voice, events):
    midi = mido.MidiFile(ticks_per_beat=500)  # one tick a millisecond at MIDI's default tempo
    track = midi.add_track()
    track.append(mido.Message("program_change", channel=voice.channel, program=voice.program))
    now = 0
    for time, key, velocity in sorted(events):
        tick = round(time * 1000)
        track.append(mido.Message("note_on", channel=voice.channel, note=key, velocity=velocity, time=tick - now))
        now = tick
    track.append(mido.Message("control_change", control=64, value=0, time=round(RELEASE_SECONDS * 1000)))
    with tempfile.TemporaryDirectory() as folder:
        midi.save(Path(folder, "voice.mid"))
        subprocess.run(["fluidsynth", "-niq", "-R0", "-C0", f"-r{RATE}", "-Ofloat", "-Fvoice.wav",
                        "-o", "synth.dynamic-sample-loading=1", SOUND_FONT, "voice.mid"],
                       cwd=folder, check=True, capture_output=True)
        return highpass(soundfile.read(Path(folder, "voice.wav"))[0], 35)


def phrase(program, tempo, notes, **manner):
    """A few notes in G on one instrument, in mono. `manner` is as in a %mix line."""
    score = _read(f"X:1\nM:4/4\nL:1/8\nQ:1/4={tempo}\nK:G\n%%MIDI program {program}\n{notes}\n")
    voice = score.voices[0]
    take = _record(voice, _perform(score, voice, **manner)).mean(axis=1)
    # The font lets strings ring for many seconds; a player's hand would damp them.
    end = max(note.end for note in voice.notes) * score.beat_seconds + DAMPING_SECONDS
    return unit(fade(take[:samples(end)], 0.001, DAMPING_SECONDS))


def piece(name):
    """The whole of scores/<name>.abc, as a loop."""
    abc = (SCORES / f"{name}.abc").read_text()
    score = _read(abc)
    swing = re.search(r"^%swing (\S+)", abc, re.MULTILINE)
    stems = []
    for voice, line in zip(score.voices, re.findall(r"^%mix (.*)", abc, re.MULTILINE), strict=True):
        manner = {key: float(value) for key, value in re.findall(r"(\w+)=(\S+)", line)}
        level, position = manner.pop("level"), manner.pop("pan", None)
        take = unit(_record(voice, _perform(score, voice, float(swing[1]) if swing else 0.5, **manner)))
        if position is not None:
            take = pan(take.mean(axis=1), position)
        stems.append((0, take, decibels(level - loudness.integrated(take))))
    return unit(fold(room(layer(*stems), 1.3, 0.24), score.beats() * score.beat_seconds))
