"""The loudness plan, and the decorator that makes a function the recipe of a file in assets/."""

from dataclasses import dataclass
from typing import Callable

from . import loudness


@dataclass(frozen=True)
class Role:
    name: str
    level: float  # LUFS: of the whole for a loop, of the loudest moment for an effect
    loops: bool = False

    def measure(self, sound):
        return loudness.integrated(sound) if self.loops else loudness.momentary(sound)


MUSIC = Role("music", -19, loops=True)
# The game turns these down to between 0.1 and 0.6 of full volume nearly everywhere.
AMBIENCE = Role("ambience", -22, loops=True)
# These play at full volume, beside the ambience.
WEATHER = Role("weather and arc", -30, loops=True)
EVENT = Role("big event", -17)
REWARD = Role("reward", -20)
SCENE = Role("scene", -21)
ITEM = Role("item", -22)
SMALL = Role("small thing", -26)
CLICK = Role("click and miss", -33)


@dataclass(frozen=True)
class Recipe:
    path: str
    role: Role
    make: Callable


def sound(path, role):
    """`path` lies under assets/ and has no extension; {} in it stands for the function's name."""
    return lambda make: Recipe(path.format(make.__name__) + ".mp3", role, make)


def recipes_in(*modules):
    return [value for module in modules for value in vars(module).values() if isinstance(value, Recipe)]
