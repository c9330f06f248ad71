"""What the yard answers when it is touched. A function's name is the name that the views' rules use."""

import numpy as np
from numpy.random import randint, uniform

from studio.band import BANJO, BASS, DRIVEN_GUITAR, FIDDLE, MARIMBA, MUTED_TRUMPET, STEEL_GUITAR, phrase
from studio.bodies import (BOOT, FIST, KNUCKLE, barrel, cardboard, china, clatter, disc, glass, pipe, plastic, rubber,
                           sheet, spring, steel, thump, tin, wood)
from studio.catalogue import EVENT, SCENE, SMALL, sound
from studio.dsp import (RATE, between, buzz, curve, decay, fade, first, glide, grains, highpass, length, lowpass, mix,
                        noise, overdrive, pan, pulses, repeat, resonate, room, steady, sweep, swell, tone, unit, wander)
from studio.electrics import MAINS, bleep, chime, hum, small_speaker, spark, static, tune
from studio.fluids import bubble, bubbles, crackle, flame, glug, hiss, puff, rustle, slosh, stream, whoosh
from studio.machines import (AIR_HORN, FOUR, SINGLE, SIX, V8, V_TWIN, door_slam, engine, footstep, horn, latch, motor,
                             panel_slam, starter, switch)
from studio.voices import babble, bite, clap, snore, voice, whistle

scene = sound("gameaudio/{}", SCENE)
small = sound("gameaudio/{}", SMALL)
event = sound("gameaudio/{}", EVENT)


# Junk. These are heard most, so they are short and dark.

@scene
def metalthud():
    return mix((0, sheet(148, 0.95).hit(BOOT)), (0, thump(90), 0.4), (0.05, tin(520, 0.12).drop(0.04, 3), 0.1))


@scene
def barrelemptytouch():
    drum = barrel(132)
    return mix((0, drum.hit(BOOT)), (0.17, drum.hit(BOOT), 0.8), (0, rubber(98, 0.9).hit(FIST), 0.3))


@scene
def metalPipes():
    return mix((0, pipe(310).hit(KNUCKLE)), (0.11, pipe(437).drop(0.12, 4, KNUCKLE), 0.7),
               (0.3, pipe(262).hit(KNUCKLE), 0.5))


@scene
def junk_rummage():
    return mix((0, clatter(tin, 280, 900, 0.9, 11, 0.2)), (0.05, clatter(plastic, 250, 800, 0.8, 9), 0.8),
               (0.2, clatter(steel, 900, 2400, 0.8, 8), 0.5), (0, cardboard(170).scrape(0.9), 0.45))


@scene
def dropemptybucket():
    pail = tin(245, 0.5)
    rolling = pail.driven(pulses(curve((0, 11), (0.5, 34)), 0.5) * curve((0, 1), (0.5, 0)))
    return mix((0, pail.drop(0.21, 4, KNUCKLE)), (0.07, steel(1250).drop(0.2, 4), 0.3), (0.5, rolling, 0.25))


@scene
def dishes():
    return mix((0, clatter(china, 950, 2300, 0.55, 9)), (0.2, glass(1850).hit(), 0.4),
               (0.45, china(1150).drop(0.09, 7), 0.6))


@small
def leavesrustle():
    return mix((0, rustle(0.55, 1800, 8000, 2600)), (0.3, rustle(0.7, 1400, 7000, 1800), 0.8),
               (0, whoosh(0.8, 1500, 2600), 0.2), (0.22, wood(1300, 0.02).hit(), 0.3))


@scene
def spooky_scuff():
    moan = voice(glide((0, 150), (0.6, 205), (1.5, 128)), "uou", breath=0.9) * swell(1.5, 0.45)
    return room(mix((0, sheet(150, 0.3).scrape(0.45, 250), 0.7), (0.55, sheet(150, 0.3).scrape(0.3, 200), 0.5),
                    (0.3, moan, 0.6), (0.7, pipe(610, 0.5).creak(glide((0, 310), (0.9, 270))), 0.2)), 1.8, 0.6)


@event
def sound_tank_hit2():
    """Something huge comes down: the car from the crane, the tower."""
    groan = sheet(85, 0.5).creak(glide((0, 70), (1.2, 26)))
    crash = mix((0, thump(48, 1.2)), (0, barrel(66, 2.6).hit(KNUCKLE)), (0, sheet(105, 1.3).hit(), 0.9),
                (0, crackle(0.6, 900, 300, 3500) * decay(0.6), 0.8), (0.38, barrel(92).hit(BOOT), 0.6))
    return room(mix((0, overdrive(crash, 2.2)), (0.15, clatter(sheet, 160, 520, 1.5, 13), 0.35),
                    (0.3, clatter(glass, 2200, 5000, 1.2, 14, 0.2), 0.12), (1, groan, 0.2),
                    (1.6, disc(480, 0.4).drop(0.22, 10), 0.14)), 1.6, 0.35)


# Doors, lids and ways up.

@scene
def cardooropen():
    return mix((0, switch(700), 0.5), (0.09, latch(620)), (0.13, thump(95, 0.2), 0.8), (0.15, puff(0.15, 900), 0.2),
               (0.28, sheet(190, 0.12).creak(glide((0, 45), (0.4, 95))), 0.3), (0.68, rubber(150).hit(BOOT), 0.4))


@scene
def exitcar():
    return mix((0, latch(680), 0.6), (0.12, rustle(0.35, 500, 2500), 0.25), (0.36, footstep(tin(170, 0.15)), 0.5),
               (0.8, panel_slam(105)))


@scene
def trunkopen():
    return mix((0, latch(520)), (0.04, sheet(125, 0.4).hit(FIST), 0.7), (0.08, spring(240, 0.4), 0.25),
               (0.22, steel(430, 0.1).creak(glide((0, 70), (0.35, 190), (0.65, 140))), 0.4),
               (0.88, sheet(125, 0.4).hit(BOOT), 0.4))


@scene
def trunkclose():
    return mix((0, steel(430, 0.1).creak(glide((0, 180), (0.2, 90))), 0.2), (0.2, panel_slam(84)),
               (0.27, clatter(tin, 400, 900, 0.2, 4, 0.12), 0.12))


@scene
def doorOpenCreak():
    hinge = wood(390, 0.06).creak(glide((0, 28), (0.3, 110), (0.6, 330), (0.85, 260), (1.15, 410), (1.35, 60)))
    return mix((0, latch(1050), 0.7), (0.12, hinge, 0.8), (1.45, wood(130).hit(BOOT), 0.5))


@scene
def dooropenclose():
    return mix((0, latch(1150), 0.5), (0.1, wood(450, 0.05).creak(glide((0, 90), (0.4, 240))), 0.3),
               (0.55, whoosh(0.3, 250, 500), 0.15), (0.8, door_slam(115)))


@scene
def doorouthouseoclose():
    """A sprung plank door: it twangs open and claps shut twice."""
    return mix((0, steel(700).scrape(0.15), 0.4), (0.14, latch(640), 0.6), (0.25, spring(190), 0.3),
               (0.25, wood(300, 0.07).creak(glide((0, 35), (0.3, 150), (0.55, 70))), 0.45),
               (0.9, door_slam(150)), (1.1, wood(150, 0.25).drop(0.1, 3, BOOT), 0.45))


@scene
def lockeddoor():
    def tug(_):
        return mix((0, latch(560)), (0.03, sheet(140, 0.25).hit(BOOT), 0.7),
                   (0.04, clatter(steel, 1300, 2600, 0.13, 5, 0.1), 0.4))

    return repeat(3, 0.19, tug)


@scene
def gateopen2():
    hinge = pipe(540, 0.22).creak(glide((0, 120), (0.35, 520), (0.7, 560), (1.1, 310)))
    return mix((0, latch(600)), (0.05, pipe(205, 0.8).hit(KNUCKLE), 0.5), (0.2, hinge, 0.45),
               (0.1, clatter(steel, 1500, 3600, 0.6, 22, 0.1), 0.25), (1.3, pipe(205, 0.8).drop(0.13, 3, BOOT), 0.6))


@scene
def closelocker():
    return mix((0, tin(700, 0.08).creak(glide((0, 260), (0.16, 420))), 0.2), (0.17, sheet(175, 0.6).drop(0.035, 3)),
               (0.17, barrel(150, 0.5).hit(BOOT), 0.6), (0.24, latch(1100), 0.5))


@scene
def openmetalbox():
    return mix((0, latch(1350), 0.8), (0.17, latch(1220), 0.8),
               (0.36, tin(480, 0.1).creak(glide((0, 110), (0.35, 300))), 0.3), (0.74, tin(230).drop(0.08, 3, KNUCKLE)),
               (0.77, clatter(steel, 1200, 2800, 0.2, 5), 0.3))


@scene
def stairs():
    return repeat(4, 0.29, lambda step: footstep(sheet(135 + 11 * step, 0.3)) * 0.88 ** step)


@scene
def ladder():
    return repeat(4, 0.33, lambda rung: mix((0, footstep(pipe(330 + 34 * rung, 0.45))),
                                            (0.16, pipe(520 + 30 * rung, 0.15).hit(FIST), 0.25)))


@scene
def ladderwoodclimb():
    return repeat(4, 0.36, lambda rung: mix(
        (0, footstep(wood(165 + 17 * rung))),
        (0.08, wood(420, 0.05).creak(glide((0, 60), (0.2, uniform(90, 200)))), 0.12 + 0.15 * (rung % 2))))


# Engines and machines.

@scene
def bike():
    return engine(glide((0, 1500), (0.4, 1500), (0.65, 4600), (1, 1900), (1.2, 3800), (1.9, 1400)), SINGLE, 150, 0.7)


@scene
def bikerevsound():
    return engine(glide((0, 1000), (0.5, 1050), (0.85, 4300), (1.3, 1500), (1.7, 5000), (2.6, 1000)), V_TWIN, 92, 0.5)


@scene
def enginebikerev():
    rpm = glide((0, 2200), (0.25, 8200), (0.55, 3800), (0.8, 9500), (1.05, 5000), (1.45, 11500), (2.4, 2000))
    return engine(rpm, FOUR, 230, 0.6)


@scene
def enginerev():
    return engine(glide((0, 750), (0.3, 800), (0.7, 3900), (1.15, 1500), (1.6, 5200), (2.7, 750)), V8, 78)


@scene
def enginetuned():
    """A smooth six, with the whistle and sneeze of its turbo."""
    turbo = tone(glide((0, 1500), (0.95, 5200), (1.3, 2600))) * swell(1.3, 0.75)
    return mix((0, engine(glide((0, 1000), (0.25, 1200), (1.15, 6400), (1.3, 6200), (2.4, 1000)), SIX, 125, 0.3)),
               (0.25, turbo, 0.06), (1.25, puff(0.5, 3400), 0.5))


@scene
def tunedengine():
    """A four that hits its limiter and pops on the way down."""
    rpm = glide((0, 1200), (0.6, 7000), (0.68, 6400), (0.76, 7000), (0.84, 6400), (0.92, 7000), (2.1, 1200))
    return mix((0, engine(rpm, FOUR, 140, 0.65)),
               (1.15, repeat(4, 0.15, lambda _: overdrive(thump(170, 0.1), 3), 0.35), 0.7))


@scene
def brokencar():
    return mix((0, switch(900), 0.4), (0.08, starter(1.4, 5)),
               (1.05, engine(glide((0, 500), (0.2, 800), (0.8, 200)), (1, 0, 0.6, 0.1), 85), 0.8),
               (1.8, steel(330).drop(0.12, 3), 0.4), (1.85, puff(0.6, 1800), 0.25))


@scene
def forklift():
    diesel = engine(glide((0, 450), (0.3, 1300), (0.8, 850), (1.6, 1900), (2.6, 1700)), FOUR, 105, 0.55)
    pump = fade(motor(glide((0, 50), (0.4, 110), (1.4, 118)), 7), 0.1, 0.4)
    return mix((0, starter(0.55), 0.7), (0.45, diesel), (1.4, pump, 0.3), (1.35, steel(260).hit(), 0.4),
               (1.6, repeat(3, 0.5, lambda _: bleep(17, 0.22), 0), 0.13))


@event
def qzv():
    """The finished racer fires, clears its throat and leaves."""
    rpm = glide((0, 500), (0.25, 3000), (0.7, 1100), (1, 4200), (1.35, 2000), (2.3, 6200), (2.45, 4000), (3.4, 6000),
                (3.55, 4300), (4.8, 5300))
    leaving = engine(rpm, V8, 86, 0.5)
    leaving *= np.interp(np.arange(len(leaving)) / RATE, (2.2, 3.3, 4.8), (1, 0.45, 0.06))
    tires = tone(1050 + 130 * wander(1, 35), (1, 0.5, 0.3)) * swell(1)
    return mix((0, starter(0.7, 7), 0.6), (0.6, leaving), (2.1, tires, 0.16), (2.2, rustle(1.3, 700, 4000, 700), 0.3))


@scene
def chainsaw2():
    cord = plastic(420).ticks(glide((0, 40), (0.25, 130)))
    rpm = glide((0, 2400), (0.4, 3000), (0.7, 10500), (0.95, 6000), (1.25, 11500), (1.6, 11000), (2.2, 2800))
    two_stroke = (1, 0.9)
    return mix((0, cord, 0.6), (0.22, engine(rpm, two_stroke, 340, 0.9)), (0.22, motor(rpm / 60, 7), 0.25))


@scene
def metallathe():
    cutting = disc(1750, 0.12).scrape(1.1, 5000)
    cutting *= 1 + 0.6 * tone(steady(length(cutting), 11))
    return mix((0, switch(600), 0.6), (0.03, lowpass(motor(glide((0, 12), (0.5, 58), (1.7, 54), (2.3, 8)), 13), 3500)),
               (0.6, cutting, 0.6), (1.2, clatter(steel, 2600, 4500, 0.7, 7, 0.08), 0.2))


@scene
def compressedair():
    return mix((0, latch(1500), 0.5), (0.04, hiss(0.18, 3600)), (0.34, puff(1.1, 3100)),
               (0.34, barrel(420, 0.6).hit(KNUCKLE), 0.15))


@scene
def vendingmachine():
    return mix((0, disc(3100, 0.25).drop(0.1, 5), 0.45), (0.35, clatter(steel, 1500, 3000, 0.15, 4), 0.3),
               (0.55, motor(glide((0, 30), (0.1, 70), (0.6, 66), (0.7, 20))), 0.3), (0, hum(1.9), 0.06),
               (1.3, tin(310, 0.15).drop(0.13, 4, KNUCKLE), 0.8), (1.3, sheet(110, 0.35).hit(BOOT)))


@event
def airhorn():
    return room(mix((0, puff(0.1), 0.3), (0, horn(0.3, AIR_HORN, 1150)), (0.4, horn(1.1, AIR_HORN, 1150))), 1.4, 0.3)


@scene
def honk():
    return mix((0, horn(0.16, (392, 494), 1400)), (0.24, horn(0.42, (392, 494), 1400)))


# Water and fire.

@scene
def water():
    return mix((0, barrel(110, 0.5).hit(FIST), 0.4), (0.02, slosh(210, 3, 0.38)), (1.25, bubble(950), 0.3))


@small
def rampsound():
    """The shower's tap turns and the pipes knock."""
    return mix((0, steel(980, 0.08).creak(glide((0, 380), (0.15, 720), (0.3, 540)))),
               (0.3, pipe(170, 0.3).drop(0.1, 4, BOOT), 0.8), (0.3, whoosh(0.5, 500, 2600), 0.4))


@small
def shower():
    """Every redraw under the running shower starts it again, so its edges are soft enough to overlap."""
    return fade(mix((0, stream(3, 1100, 5500)), (0, hiss(3, 4500), 0.35),
                    (0, tin(330, 0.08).driven(grains(3, 260)), 0.4)), 0.12, 1.3)


@scene
def sink():
    running = mix((0, stream(1.3, 600, 4000)), (0, tin(290, 0.15).driven(grains(1.3, 500)), 0.4))
    return mix((0, steel(1200, 0.06).creak(glide((0, 500), (0.14, 800))), 0.4), (0.1, fade(running, 0.08, 0.3)),
               (1.3, glug(330, 3, 0.15), 0.6), (1.9, bubble(1400), 0.4))


@scene
def fire():
    return mix((0, whoosh(0.5, 200, 900), 0.6), (0.05, flame(2.1), 0.7), (0.1, fade(crackle(2, 45), 0.01, 0.6)),
               (0.1, fade(crackle(2, 600, 2500, 8000), 0.2, 0.9), 0.2))


# Living things.

@scene
def snoring():
    wheeze = mix((0, whoosh(1, 1400, 700)), (0.1, whistle((0, 1500), (0.25, 1400), (0.8, 850)), 0.3))
    return mix((0, snore(1.15)), (1.25, wheeze, 0.22), (2.3, snore(0.3), 0.7))


@scene
def slurp():
    sip = sweep(crackle(0.65, 700, 600, 5000) + 0.07 * noise(0.65), glide((0, 800), (0.65, 2600)), sharpness=3)
    sigh = voice(glide((0, 210), (0.45, 150)), "aa", breath=1.2) * swell(0.45, 0.15)
    return mix((0, fade(sip, 0.03)), (0, bubbles(0.6, 70, 700, 2400), 0.5), (0.8, glug(210, 1, 0.1), 0.7),
               (1.1, sigh, 0.3))


@small
def sound_bite_4():
    """A rabbit at its carrot."""
    return mix((0, bite()), (0.22, highpass(repeat(7, 0.125, lambda _: first(0.07, bite())), 900), 0.6))


@scene
def sound_bite_6():
    """A slice of toast, and some chewing."""
    return mix((0, bite()), (0.06, bite(), 0.8), (0, thump(130, 0.08), 0.4),
               (0.45, unit(lowpass(repeat(3, 0.3, lambda _: bite()), 1700)), 0.5))


@scene
def applause():
    def admirer():
        palms = between(750, 1900)
        hands = repeat(randint(6, 12), uniform(0.19, 0.27), lambda _: clap(palms))
        return uniform(0, 0.35), pan(fade(hands, 0.001, 1), uniform(-0.8, 0.8)), uniform(0.4, 1)

    return room(mix(*(admirer() for _ in range(20)),
                    (0.5, whistle((0, 1700), (0.15, 2700), (0.4, 2600), (0.6, 1800)), 0.15)), 1, 0.45)


# Strings.

@scene
def banjo():
    return phrase(BANJO, 260, "DGA^A BdgB | dBAE [G,DGBd]4", ring=1, strum=0.012)


@scene
def guitarstrum():
    return phrase(STEEL_GUITAR, 130, "[G,,B,,D,G,B,G]2 [G,B,G] [G,,B,,D,G,DG]5", strum=0.016)


@scene
def sound_fail():
    """The phone's game is lost again."""
    return small_speaker(phrase(MUTED_TRUMPET, 170, "D2 ^C2 =C2 B,2- | B,3"), 1.2)


# Electrics.

@small
def clickonlight():
    return mix((0, switch(1100)), (0.1, repeat(2, 0.11, lambda _: glass(3300, 0.06).hit()), 0.25),
               (0.1, spark(0.06), 0.15), (0.22, hum(0.7), 0.08))


@scene
def electricpanel():
    return mix((0, latch(420)), (0.05, hum(1.4), 0.3), (0.12, spark(0.25), 0.8), (0.5, spark(0.09), 0.6),
               (0.68, spark(0.42), 0.8))


@scene
def tvstatic():
    snow = static(1.3, 250, 8000) * (1 + 0.3 * buzz(steady(1.3, MAINS), 1, 8))
    return mix((0, switch(650)), (0.03, thump(120, 0.3), 0.4), (0.06, snow, 0.6), (0.05, hum(1.3), 0.1),
               (1.33, switch(600), 0.8))


@scene
def radio():
    """The dial passes a newsreader and finds the yard's own tune."""
    heterodyne = fade(tone(glide((0, 2600), (0.25, 300), (0.5, 1700))), 0.05, 0.1)
    station = mix((0, phrase(FIDDLE, 190, "D2 GA B3 d | B2 AG G3")),
                  (0, phrase(BANJO, 190, "G,B,DG B,DGD | G,B,DG [G,B,D]3", ring=1), 0.7))
    return small_speaker(mix((0, switch(), 0.7), (0, static(1.1), 0.4), (0.05, heterodyne, 0.15),
                             (0.35, babble(3, 125), 0.6), (0.95, station)), 1.4)


@scene
def policescanner():
    return small_speaker(mix((0, tune(bleep, 0.08, 19, 14), 0.4), (0.16, static(0.12), 0.7),
                             (0.3, first(1.5, babble(11, 118))), (0.2, static(1.7), 0.1), (1.85, static(0.16), 0.8)), 4)


@scene
def mic_feedback():
    howl = tone(glide((0, 1160), (1, 1185)), (1, 0.12, 0.2)) + 0.4 * tone(steady(1, 1790)) * curve((0, 0), (1, 1))
    return room(mix((0, repeat(2, 0.22, lambda _: thump(135, 0.14))), (0, hum(1.5), 0.05),
                    (0.3, unit(howl) * swell(1, 0.85), 0.35)), 1.1, 0.4)


@scene
def speaker2():
    """New speakers get their first riff."""
    return mix((0, thump(60), 0.6), (0.12, phrase(DRIVEN_GUITAR, 160, "[D,A,]2 [G,D][A,E] [B,F]2 [G,D]2")),
               (0.12, phrase(BASS, 160, "D,,2 G,,A,, B,,2 G,,2"), 0.7),
               (0.12, repeat(4, 0.375, lambda _: thump(58, 0.3), 0), 0.7))


@scene
def computeron():
    fan = fade(lowpass(motor(glide((0, 15), (0.9, 95), (2, 100)), 7), 2500), 0.1, 0.8)
    return mix((0, switch(800), 0.8), (0.05, fan, 0.22), (0.3, bleep(16, 0.12), 0.3),
               (0.5, clatter(plastic, 1500, 2400, 0.6, 16, 0.015), 0.3),
               (1.05, tune(lambda note: chime(note, 1.4), 0.11, -5, 0, 4, 7, 12), 0.8))


@scene
def electronicbeep():
    """The dashboard's screen wakes up."""
    charge = tone(glide((0, 900), (0.3, 4200))) * swell(0.3, 0.6)
    return mix((0, switch(1900), 0.6), (0, charge, 0.08), (0.25, tune(bleep, 0.085, 12, 19, 16), 0.4),
               (0.52, chime(24, 0.6), 0.6))


@scene
def gps():
    return mix((0, tune(chime, 0.16, 16, 12)), (0.55, small_speaker(babble(6, 215), 1.2), 0.8))


@scene
def smartphone():
    shaking = fade(resonate(buzz(steady(0.2, 165), 0.9), 330, 900, sharpness=3), 0.02)
    return mix((0, repeat(2, 0.3, lambda _: shaking, 0), 0.35), (0.1, phrase(MARIMBA, 230, "dgab d'2")))


@scene
def hack():
    """Keys rattle, the machine thinks, and lets Wren in."""
    keys = repeat(11, 0.075, lambda _: switch(between(650, 1100)), 0.35)
    thinking = tune(lambda note: bleep(note, 0.035), 0.04, *np.random.choice((12, 14, 16, 19, 21, 24, 26), 14))
    return mix((0, keys), (0.9, switch(420)), (1, thinking, 0.2), (1.65, tune(chime, 0.1, 7, 12, 16, 19), 0.7))
