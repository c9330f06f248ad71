"""Clicks the real programs from outside, and takes the time at which the X server gets each frame."""

import contextlib
import os
import re
import select
import sqlite3
import subprocess
import sys
import tempfile
import time
from pathlib import Path
from statistics import median

from Xlib import X, display
from Xlib.ext import damage, xtest

RIGHT_ARROW = (1226, 560)
INVENTORY_ICON = (1187, 663)
INVENTORY_EXIT = (390, 560)
CHECKLIST_TAB = (640, 690)
LANDING_PAGE = (640, 100)

# More views than the game's cache holds, so that every tap has to decode its picture.
RING = [1617, 1624, 1622, 1630, 1614, 1610]
SPLASH_SECONDS = 4.6
LAUNCHES = 7
CLICKS = 40


class Screen:
    def __init__(self):
        self.server = display.Display()
        self.root = self.server.screen().root
        self.server.damage_query_version()
        self.root.damage_create(damage.DamageReportRawRectangles)
        self.server.sync()
        self.partial_frames = 0

    def click(self, place):
        """Returns when the button went down."""
        xtest.fake_input(self.server, X.MotionNotify, x=place[0], y=place[1])
        self.server.sync()
        self.frames(0)
        start = time.perf_counter()
        xtest.fake_input(self.server, X.ButtonPress, 1)
        xtest.fake_input(self.server, X.ButtonRelease, 1)
        self.server.flush()
        return start

    def frames(self, seconds, first_only=False):
        """When frames were completed, which is when the bottom row was drawn. Smaller damage is the pointer."""
        times = []
        end = time.perf_counter() + seconds
        while True:
            while self.server.pending_events():
                area = getattr(self.server.next_event(), "area", None)
                if area and area.width > 64 and area.y + area.height == 720:
                    times.append(time.perf_counter())
            left = end - time.perf_counter()
            if left <= 0 or (first_only and times):
                return times
            select.select([self.server], [], [], left)

    def shows_a_picture(self):
        return any(self.root.get_image(600, 700, 16, 16, X.ZPixmap, 0xFFFFFF).data)

    def milliseconds_to_whole_view(self, place, quiet=0.25):
        """To the last frame before the screen goes quiet. A frame whose pictures took too long to decode is drawn
        without some of them, and the next frame completes it: only that one shows the whole new view."""
        start = self.click(place)
        times = self.frames(2, first_only=True)
        while more := self.frames(quiet):
            times += more
        self.partial_frames += len(times) - 1
        return 1000 * (times[-1] - start)

    def longest_stall(self, place, seconds):
        """The longest wait for a frame from a click until its animation is over."""
        times = [self.click(place)] + self.frames(seconds)
        return 1000 * max(later - earlier for earlier, later in zip(times, times[1:]))


def status(process, field):
    return int(re.search(fr"{field}:\s*(\d+)", Path(f"/proc/{process.pid}/status").read_text())[1])


def mebibytes(process):
    return status(process, "VmRSS") / 1024


def belongings(process):
    """What a leak would make grow besides memory."""
    return status(process, "Threads"), len(list(Path(f"/proc/{process.pid}/fd").iterdir()))


def sound_in_last_second(process):
    """Whether the mixer wrote anything but silence in the last second of its output."""
    with open(process.sound, "rb") as output:
        output.seek(-176_400, os.SEEK_END)
        return any(output.read())


def cpu_seconds(process):
    return sum(int(task.read_text().split()[0]) for task in Path(f"/proc/{process.pid}/task").glob("*/schedstat")) / 1e9


def write_save(home, view, flags):
    folder = Path(home, "torquemoor")
    folder.mkdir()
    rows = [("_view", str(view), 2)] + [(flag, "true", 3) for flag in flags]
    with contextlib.closing(sqlite3.connect(folder / "db.gameflags.v1.db3")) as file, file:
        file.execute("CREATE TABLE flags (flagKey TEXT NOT NULL UNIQUE, flagValue TEXT, flagType INTEGER NOT NULL "
                     "DEFAULT 1, flagGameVersion TEXT NOT NULL, flagGameShortcode TEXT NOT NULL)")
        file.executemany("INSERT INTO flags VALUES (?, ?, ?, '8.0', 'qzv.vorl')", rows)


@contextlib.contextmanager
def running(command, view=1547, flags=()):
    with tempfile.TemporaryDirectory() as home:
        write_save(home, view, flags)
        # The mixer writes to a file in real time, as it would to a sound card, so that what it plays can be checked.
        Path(home, "alsoft.conf").write_text(f"[wave]\nfile = {home}/sound.wav\n")
        settings = {"XDG_DATA_HOME": home, "XDG_CACHE_HOME": home, "ALSOFT_DRIVERS": "wave",
                    "ALSOFT_CONF": f"{home}/alsoft.conf", "LANGUAGE": "en"}
        started = time.perf_counter()
        process = subprocess.Popen(command, env=os.environ | settings, stdout=subprocess.DEVNULL)
        process.started = started
        process.sound = Path(home, "sound.wav")
        try:
            yield process
        finally:
            process.kill()
            process.wait()


@contextlib.contextmanager
def playing(screen, view, flags=()):
    with running(GAME, view, ["_introPlayedAtLeastOnceBefore", "removedMirrors", "towerHasBeenExplained", *flags]) as game:
        screen.frames(SPLASH_SECONDS)
        screen.click(LANDING_PAGE)
        screen.frames(1.5)
        yield game


def launch(screen, command):
    screen.frames(0.3)
    with running(command) as process:
        while True:
            shown = screen.frames(5, first_only=True)[-1]
            if screen.shows_a_picture():
                return 1000 * (shown - process.started)


def report(what, figure, unit, floor=None):
    against = f"{floor:.1f} {unit} | {figure / floor:.2f}" if floor else " | "
    print(f"| {what} | {figure:.1f} {unit} | {against} |", flush=True)


GAME = ["build/torquemoor"]
FLOOR = ["build/floor"] + [f"assets/gameimages/{view}.jpg" for view in RING]
EVERY_ITEM = [f"item.{key}.found" for key in re.findall(r'ITEM\(\w+, "([^"]+)"', Path("src/story/items.def").read_text())]


def main(long_run_taps):
    screen = Screen()
    print("| | game | floor | ratio |\n|---|---|---|---|")
    report("launch to the first frame", median(launch(screen, GAME) for _ in range(LAUNCHES)), "ms",
           median(launch(screen, FLOOR) for _ in range(LAUNCHES)))

    with running(FLOOR) as floor:
        screen.frames(1.5)
        floor_click = median(screen.milliseconds_to_whole_view(RIGHT_ARROW) for _ in range(CLICKS))
        floor_memory = mebibytes(floor)

    with playing(screen, RING[0]) as game:
        screen.partial_frames = 0
        report("tap to the new view, save included", median(screen.milliseconds_to_whole_view(RIGHT_ARROW)
                                                            for _ in range(CLICKS)), "ms", floor_click)
        print(f"| frames drawn without all their pictures, in {CLICKS} taps | {screen.partial_frames} | | |")
        screen.frames(3)
        before = cpu_seconds(game)
        report("frames in 10 s of a still view", len(screen.frames(10)), "")
        report("its share of a core, ambience playing", 10 * (cpu_seconds(game) - before), "%")
        assert sound_in_last_second(game), "the ambience is silent"
        report("memory in play", mebibytes(game), "MiB", floor_memory)
        # Taps in a hurry, round the views, with the inventory opened and closed every so often.
        memory, threads_and_files = [mebibytes(game)], [belongings(game)]
        for tap in range(1, long_run_taps + 1):
            if tap % 50 == 0:
                screen.click(INVENTORY_ICON)
                screen.frames(0.8)
                screen.click(INVENTORY_EXIT)
                screen.frames(0.8)
            else:
                screen.click(RIGHT_ARROW)
                screen.frames(0.1, first_only=True)
            if tap % (long_run_taps // 4) == 0:
                memory.append(mebibytes(game))
                threads_and_files.append(belongings(game))
        report(f"memory after {long_run_taps} more taps", memory[-1], "MiB", floor_memory)
        print(f"| memory at each quarter of them | {' / '.join(f'{m:.1f}' for m in memory)} MiB | | |")
        counts = " / ".join(f"{threads}, {files}" for threads, files in threads_and_files)
        print(f"| threads and open files at each quarter | {counts} | | |")

    # View 1617 has 45 overlays. Before the winch is in, with the toilet fitted and the wrench still on the crane's
    # ladder, it shows the most of them at once: 16.
    catapult = ["clearedDebris", "installedLampPost", "installedToilet"]
    with playing(screen, 1617, catapult):
        screen.partial_frames = 0
        rounds = [[screen.milliseconds_to_whole_view(RIGHT_ARROW) for _ in RING] for _ in range(CLICKS // len(RING))]
        report("tap to view 1617", median(turns[-1] for turns in rounds), "ms", floor_click)
        taps = len(rounds) * len(RING)
        print(f"| frames drawn without all their pictures, in {taps} taps | {screen.partial_frames} | | |")

    with playing(screen, RING[0], EVERY_ITEM) as game:
        report("longest stall: the full inventory", screen.longest_stall(INVENTORY_ICON, 0.45), "ms")
        screen.frames(0.5)
        report("memory with it open", mebibytes(game), "MiB", floor_memory)
        screen.click(INVENTORY_EXIT)
        screen.frames(0.5)
        report("longest stall: the checklist", screen.longest_stall(CHECKLIST_TAB, 0.28), "ms")

    with running(GAME):
        screen.frames(SPLASH_SECONDS)
        # A tap opens the intro, and each of six more shows its next frame once the last has faded in.
        report("longest stall: the intro's seven frames",
               max(screen.longest_stall(LANDING_PAGE if frame == 0 else RIGHT_ARROW, 1.9) for frame in range(7)), "ms")


if __name__ == "__main__":
    main(int(sys.argv[1]) if len(sys.argv) > 1 else 10_000)
