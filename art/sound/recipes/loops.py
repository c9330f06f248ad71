"""Music, ambience and weather: everything that goes round."""

from numpy.random import uniform

from studio.band import piece
from studio.bodies import tin, wood
from studio.catalogue import AMBIENCE, MUSIC, WEATHER, sound
from studio.dsp import (bed, between, buzz, fold, glide, grains, layer, lowpass, mix, noise, pan, pulses, resonate,
                        room, steady, sweep, tame, tone, wander)
from studio.electrics import MAINS, spark
from studio.fluids import bubble, bubbles, crackle, wind
from studio.voices import blackbird, crow, dove, finch, sparrow, tit, woodpecker

music = sound("gameaudio/{}", MUSIC)
ambience = sound("gameaudio/{}", AMBIENCE)


@music
def music_looped_countryintro():
    return piece("country_intro")


@music
def music_looped_fastdrums():
    return piece("fast_drums")


@music
def music_transitions():
    return piece("transitions")


@music
def music_looped_electriccountry():
    return piece("electric_country")


@ambience
def countryguitar():
    return piece("bus_waltz")


def scatter(seconds, count, make):
    """Entries for `count` takes of make(), spread over a loop so that they neither bunch nor keep time."""
    offset = uniform(0, seconds)
    return [((offset + seconds * (number + uniform(0, 0.75)) / count) % seconds, make(), uniform(0.5, 1))
            for number in range(count)]


@ambience
def forestambiencebirds():
    """Wind in the pines, and birds that each keep to their own tree. Those farther off are duller."""
    seconds = 96

    def perch(song, count, position, gain, brightness):
        return scatter(seconds, count, lambda: pan(lowpass(song(), brightness), position) * gain)

    def trunk():
        return wood(210, 0.1).creak(glide((0, 16), (0.8, 45), (1.5, 20)))

    birds = layer(*perch(blackbird, 9, -0.5, 0.4, 7000), *perch(blackbird, 7, 0.7, 0.2, 3500),
                  *perch(finch, 6, 0.45, 0.3, 8000), *perch(finch, 5, -0.8, 0.16, 4500),
                  *perch(tit, 5, 0.1, 0.2, 6000), *perch(dove, 3, -0.3, 0.16, 1500),
                  *perch(woodpecker, 3, 0.8, 0.3, 2500), *perch(crow, 2, -0.7, 0.16, 1800),
                  *perch(trunk, 2, 0.3, 0.12, 2000), *perch(sparrow, 17, -0.2, 0.09, 5000),
                  *perch(sparrow, 13, 0.9, 0.06, 4000), *perch(blackbird, 12, -0.9, 0.07, 2800))
    return mix((0, tame(fold(room(birds, 1.9, 0.6), seconds), 2, 4)),
               (0, bed(lambda time: lowpass(wind(time, 130, 800, 0.13), 2500), seconds, 4), 0.25),
               (0, bed(lambda time: lowpass(wind(time, 1500, 4500, 0.2), 7000), seconds, 4), 0.05))


@ambience
def vent3():
    """A slow fan in a tin duct, with a tired bearing. Every pitch makes a whole number of turns in the loop."""
    seconds = 16
    blades = 1 + 0.4 * tone(steady(seconds, 7.5))
    duct = bed(lambda time: resonate(lowpass(noise(time), 900), 115, 240, 410, 730, sharpness=9), seconds)
    drone = tone(steady(seconds, 60), (0.6, 1, 0.3, 0.35, 0.1, 0.15))
    bearing = tin(520, 0.08).driven(pulses(steady(seconds - 0.1, 1.875), 0.8))
    drips = layer(*scatter(seconds, 3, lambda: pan(bubble(between(800, 1400)), 0.5)))
    return mix((0, duct * blades[:, None]), (0, drone, 0.22),
               (0, bed(lambda time: wind(time, 900, 3500), seconds), 0.07),
               (0, fold(room(layer((0.2, bearing, 0.4), (0, drips, 0.45)), 1.2, 0.6), seconds)))


@sound("quarnel/gfx_particles/electric/electric_arc", WEATHER)
def electric_arc():
    seconds = 8
    arcs = layer(*scatter(seconds, 15, lambda: pan(spark(between(0.05, 0.55)), uniform(-0.3, 0.3))))
    return mix((0, fold(room(arcs, 0.5, 0.3), seconds)), (0, buzz(steady(seconds, 2 * MAINS), 1.4), 0.05),
               (0, bed(lambda time: crackle(time, 120, 3000, 9000), seconds), 0.2))


@sound("quarnel/gfx_particles/rain/rain", WEATHER)
def rain():
    """On the ground, in the puddles and on a tin roof."""
    seconds = 16
    return mix((0, bed(lambda time: crackle(time, 5000, 1200, 8000), seconds)),
               (0, bed(lambda time: wind(time, 300, 3000), seconds), 0.3),
               (0, bed(lambda time: bubbles(time, 45, 1100, 4500), seconds), 0.4),
               (0, bed(lambda time: tin(480, 0.12).driven(grains(time, 14)), seconds), 0.45))


@sound("quarnel/gfx_particles/snow/windsnow", WEATHER)
def windsnow():
    """Gusts that whistle higher the harder they blow."""
    def howl(time):
        gust = wander(time, 0.45)
        return sweep(noise(time), 480 + 190 * gust, 810 + 330 * gust, sharpness=24) * (1.3 + gust)

    seconds = 20
    return mix((0, bed(howl, seconds, 3)), (0, bed(lambda time: lowpass(wind(time, 70, 500), 2000), seconds, 3), 0.4),
               (0, bed(lambda time: wind(time, 3000, 8000, 0.5), seconds, 3), 0.07))
