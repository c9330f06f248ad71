"""The items' own sounds, named by their keys.

Each plays when its item is picked up and again when it is used: a tool runs for a moment, and a part is handled and
set in place.
"""

from studio.band import BASS, CLEAN_GUITAR, phrase
from studio.bodies import (BOOT, FIST, KNUCKLE, barrel, cardboard, china, clatter, disc, glass, pipe, plastic, rubber,
                           sheet, spring, steel, thump, tin, wood)
from studio.catalogue import ITEM, sound
from studio.dsp import (decay, fade, first, glide, grains, highpass, lowpass, mix, noise, overdrive, repeat, resonate,
                        steady, sweep, swell, tone, unit)
from studio.electrics import bleep, chime, hum, small_speaker, spark, static, tune
from studio.fluids import bubble, crackle, flame, glug, hiss, puff, rustle, slosh, stream, whoosh
from studio.machines import AIR_HORN, hammering, horn, latch, motor, ratchet, switch
from studio.voices import babble, whistle

item = sound("quarnel/items/{}", ITEM)


def set_down(body, weight):
    """A heavy part lands on one edge, then on the other. `weight` is the pitch of its thump."""
    return mix((0, body.hit(KNUCKLE), 0.7), (0.11, body.hit(KNUCKLE)), (0.11, thump(weight), 0.8))


def unscrew(cap):
    return mix((0, cap.ticks(glide((0, 30), (0.2, 70)))), (0.08, cap.scrape(0.2), 0.4))


def squeak(pitch, seconds=0.2):
    """Rubber is pushed over a fitting, or a cloth over polish."""
    return rubber(pitch * 2, 0.03).creak(glide((0, pitch * 0.7), (seconds * 0.6, pitch * 1.2), (seconds, pitch)))


# Tools.

@item
def drill():
    return mix((0, switch(900), 0.4), (0.01, motor(glide((0, 30), (0.18, 310), (0.5, 320), (0.75, 240), (1.15, 20)))),
               (0.45, steel(1500, 0.05).scrape(0.35, 4000), 0.4), (0.74, ratchet(0.14, 1200, 55), 0.6))


@item
def impactWrench():
    return mix((0, motor(glide((0, 120), (0.12, 520), (0.2, 300), (0.65, 280), (0.75, 560), (1.1, 60)), 6), 0.5),
               (0.17, hammering(0.5, 24, steel(720, 0.08))), (0, hiss(0.85, 3000, fall=0.2), 0.25))


@item
def wrench():
    return mix((0, steel(1150, 0.3).hit(), 0.8), (0.12, repeat(3, 0.3, lambda _: mix(
        (0, ratchet(0.18)), (0.21, steel(800, 0.06).hit(KNUCKLE), 0.6)))))


@item
def mallet():
    return repeat(3, 0.27, lambda blow: mix((0, wood(210 + 14 * blow).hit(KNUCKLE)), (0, thump(105, 0.16), 0.7),
                                            (0, steel(480, 0.3).hit(BOOT), 0.3)))


@item
def shovel():
    return mix((0, tin(520, 0.12).scrape(0.25, 2500)), (0.12, thump(95), 0.7), (0.1, rustle(0.3, 500, 3500), 0.7),
               (0.55, disc(610, 0.35).hit(KNUCKLE), 0.3), (0.68, rustle(0.45, 300, 2600, 500), 0.7),
               (0.75, thump(80), 0.4))


@item
def torchCutter():
    return mix((0, hiss(0.35, 2600), 0.2), (0.08, steel(2300, 0.03).scrape(0.08), 0.6), (0.25, thump(140, 0.12)),
               (0.25, flame(1.1), 0.6), (0.3, hiss(1.05, 1900, 0.15, 0.3), 0.6),
               (0.55, fade(crackle(0.8, 130, 2500, 9000)), 0.7))


@item
def paintGun():
    def coat(seconds):
        return hiss(seconds, 4200, 0.03, 0.12) + 0.3 * whoosh(seconds, 1200, 2600)

    return mix((0, latch(1700), 0.5), (0.05, coat(0.45)), (0.6, coat(0.6)), (0.05, crackle(0.1, 400, 800, 3000), 0.4))


@item
def sandGun():
    grit = fade(sheet(420, 0.06).driven(grains(1.1, 6000)), 0.1, 0.3)
    return mix((0, latch(900), 0.6), (0.04, hiss(1.1, 2200, fall=0.3), 0.6), (0.1, grit),
               (0.9, rustle(0.5, 2500, 8000, 300), 0.4))


@item
def sprayDual():
    return mix((0, repeat(5, 0.1, lambda shake: tin(1250 + 170 * (shake % 2), 0.09).hit())),
               (0.6, hiss(0.22, 6000), 0.45), (0.9, hiss(0.38, 5400), 0.45))


@sound("quarnel/items/Stencil kit", ITEM)
def stencil_kit():
    tape = cardboard(700, 0.02).creak(glide((0, 140), (0.25, 520), (0.4, 380)))
    return mix((0, rustle(0.3, 900, 5000)), (0.28, tape, 0.8), (0.78, cardboard(190).drop(0.12, 2, KNUCKLE)))


@item
def kitChrome():
    return mix((0, tin(850).hit(), 0.6), (0.12, repeat(3, 0.17, lambda rub: squeak(700 + 130 * rub, 0.13)), 0.6),
               (0.68, glass(3136, 0.8).hit(), 0.5))


@item
def tint():
    return mix((0, rustle(0.45, 2500, 9000, 500)), (0.1, whoosh(0.4, 900, 3000), 0.3), (0.5, squeak(520, 0.35), 0.6))


@item
def camera():
    return mix((0, plastic(520).hit(KNUCKLE), 0.7), (0.08, motor(glide((0, 150), (0.06, 330), (0.35, 320)), 5), 0.3),
               (0.44, switch(1800), 0.7), (0.55, tune(bleep, 0.09, 28, 28), 0.12))


@item
def airHorn():
    """Only a short toot: the full blast is the scene's, and starts at the same moment."""
    return mix((0, tin(740).hit(), 0.7), (0.02, puff(0.12), 0.3), (0.04, horn(0.18, AIR_HORN, 1150), 0.7))


@item
def keyUgly():
    return mix((0, steel(1900, 0.35).hit(), 0.6), (0.14, steel(1300, 0.05).scrape(0.22, 120), 0.7),
               (0.42, steel(600, 0.05).creak(glide((0, 60), (0.16, 140))), 0.4), (0.58, latch(700)))


@item
def keysTractorTruck():
    return mix((0, clatter(steel, 2300, 4800, 0.25, 12, 0.3)), (0.27, clatter(steel, 2300, 4800, 0.3, 10, 0.3), 0.8),
               (0.05, plastic(800).hit(), 0.4))


# The makings of the catapult.

@item
def chainAndHook():
    return mix((0, clatter(steel, 950, 2600, 0.8, 42, 0.13)), (0.78, steel(430, 0.6).drop(0.1, 2), 0.9))


@item
def winchCompleted():
    return mix((0, ratchet(0.75, 640, 15)), (0.1, pipe(180, 0.2).creak(glide((0, 50), (0.7, 120))), 0.25),
               (0.8, latch(430)))


@item
def cartShopping():
    caster = repeat(3, 0.3, lambda _: whistle((0, 1900), (0.06, 2400), (0.13, 2150)))
    return mix((0, clatter(pipe, 600, 1700, 1, 36, 0.2)), (0, rubber(130).scrape(1.1, 90), 0.5), (0.1, caster, 0.25))


@item
def toilet():
    flush = fade(stream(1, 300, 2500), 0.1, 0.5)
    return mix((0, china(430, 0.35).hit(KNUCKLE)), (0.1, plastic(260).drop(0.09, 3), 0.7), (0.25, flush, 0.7),
               (0.9, glug(190, 3, 0.14), 0.6))


@item
def washerAndDryer():
    return mix((0, set_down(sheet(92, 0.7), 62)),
               (0.3, repeat(3, 0.2, lambda turn: barrel(185, 0.5).hit(BOOT) * 0.7 ** turn), 0.5), (0.85, latch(), 0.3))


# Fluids.

@item
def washerFluidYellow():
    return mix((0, switch(620), 0.8), (0.12, glug(430, 6, 0.115)), (0.15, fade(stream(0.8, 900), 0.1, 0.3), 0.3))


@item
def fluidOilSynthetic():
    return mix((0, unscrew(plastic(900)), 0.6), (0.32, unit(lowpass(glug(190, 4, 0.23), 1200))))


@item
def fluidRadiator():
    return mix((0, plastic(190, 0.12).hit(BOOT)), (0.04, slosh(300, 1), 0.7), (0.35, glug(310, 5, 0.15)))


@item
def transmissionFluid():
    return mix((0, tin(560, 0.15).hit(), 0.6), (0.05, puff(0.12), 0.3), (0.22, glug(250, 5, 0.18)),
               (1.2, bubble(700), 0.4))


@item
def fluidContainer():
    return mix((0, plastic(165, 0.2).drop(0.14, 3, KNUCKLE)), (0.1, slosh(380, 2, 0.25), 0.5),
               (0.55, unscrew(plastic(1100)), 0.4))


@item
def moonshine():
    jug = resonate(noise(0.45), 196, sharpness=60) * swell(0.45)
    return mix((0, squeak(600, 0.16), 0.4), (0.18, bubble(520, -0.3)), (0.18, glass(880, 0.4).hit(KNUCKLE), 0.3),
               (0.4, glug(370, 4, 0.13), 0.7), (0.9, jug, 0.4))


@item
def nos():
    return mix((0, disc(540, 1).hit(KNUCKLE)), (0.25, steel(1400, 0.04).creak(glide((0, 300), (0.12, 600))), 0.3),
               (0.38, puff(0.6, 5200), 0.7))


# Under the hood.

@item
def engine():
    return mix((0, clatter(steel, 900, 2000, 0.4, 16, 0.12), 0.4), (0.3, set_down(steel(155, 0.45), 52)),
               (0.42, sheet(98).hit(FIST), 0.5))


@item
def engineBlockMount():
    return mix((0, steel(340, 0.3).hit(KNUCKLE)), (0, rubber(110).hit(FIST), 0.7), (0.22, steel(2100).drop(0.1), 0.4))


@item
def engineBelt():
    twang = tone(glide((0, 125), (0.5, 98)), (1, 0.7, 0.5, 0.3, 0.2)) * decay(0.5)
    return mix((0, squeak(240, 0.35), 0.5), (0.36, rubber(320, 0.08).hit()), (0.36, twang, 0.8))


@item
def engineBlower():
    return mix((0, set_down(steel(290), 75)), (0.2, motor(glide((0, 30), (0.3, 150), (0.9, 25)), 12), 0.4),
               (0.25, whoosh(0.7, 500, 1500), 0.3))


@item
def engineCooler():
    blades = whoosh(0.9, 900, 400) * (1 + 0.9 * tone(glide((0, 34), (0.9, 9))))
    return mix((0, set_down(tin(330, 0.2), 110)), (0.2, blades, 0.35))


@item
def oilCooler():
    return mix((0, tin(1300, 0.05).ticks(glide((0, 70), (0.25, 130))), 0.6), (0.3, steel(620).hit()),
               (0.4, glug(280, 2, 0.15), 0.4))


@item
def radiator():
    return mix((0, tin(760, 0.07).ticks(glide((0, 110), (0.4, 55))), 0.5), (0.38, set_down(sheet(170, 0.35), 90)),
               (0.55, slosh(330, 1), 0.3))


@item
def radiatorPipe():
    return mix((0, pipe(470, 0.35).hit(KNUCKLE), 0.7), (0.15, squeak(330, 0.28), 0.6), (0.44, bubble(230, -0.15)),
               (0.62, ratchet(0.2, 2600, 60), 0.4))


@item
def turboIntakes():
    spool = tone(glide((0, 900), (0.55, 4300), (0.7, 3600)), (1, 0.15)) * swell(0.7, 0.75)
    flutter = puff(0.45, 2200) * (1 + tone(glide((0, 24), (0.45, 13))))
    return mix((0, pipe(390, 0.4).hit(KNUCKLE)), (0.08, spool, 0.15), (0.08, whoosh(0.7, 600, 3000), 0.4),
               (0.68, flutter, 0.4))


@item
def exhaustDual():
    return mix((0, pipe(168, 0.9).hit(KNUCKLE)), (0.2, pipe(189, 0.9).hit(KNUCKLE)), (0.2, barrel(210, 0.4).hit(), 0.4),
               (0.4, pipe(168, 0.2).scrape(0.35), 0.3))


@item
def fuelInjectors8():
    return mix((0, repeat(8, 0.085, lambda number: steel(1500 + 90 * number, 0.05).hit(), 0.03)),
               (0.72, puff(0.2, 6000), 0.4))


@item
def sparkPlugs():
    return mix((0, clatter(china, 2100, 3600, 0.3, 6, 0.14)), (0.42, repeat(3, 0.11, lambda _: spark(0.05)), 0.7))


@item
def massAirFlowSensor():
    return mix((0, plastic(470).hit()), (0.08, whoosh(0.55, 700, 2400), 0.4), (0.62, switch(1600), 0.9))


@item
def battery():
    return mix((0, set_down(plastic(150, 0.12), 68)), (0.38, steel(1050, 0.1).hit(), 0.5), (0.4, spark(0.18), 0.5))


@item
def wires():
    return mix((0, rustle(0.45, 600, 3500, 350), 0.8), (0.05, clatter(plastic, 900, 1800, 0.35, 5), 0.4),
               (0.5, steel(2400, 0.05).drop(0.025, 2)), (0.68, plastic(1500, 0.015).ticks(steady(0.16, 150)), 0.5))


# Running gear.

@item
def chassisComplete():
    return mix((0, pipe(112, 0.3).scrape(0.4, 400), 0.4), (0.3, set_down(pipe(112, 1.4), 55)),
               (0.45, clatter(steel, 700, 1600, 0.3, 5), 0.25))


@item
def shocksUnpainted():
    return mix((0, steel(520).hit(KNUCKLE), 0.7), (0.05, whoosh(0.25, 2400, 900), 0.4), (0.28, spring(270, 0.9)))


@item
def rotors():
    return mix((0, disc(690, 0.3).scrape(0.25, 3000), 0.3), (0.22, disc(690).hit()), (0.42, disc(745).hit(), 0.6))


@item
def calipersUnpainted():
    return mix((0, steel(470, 0.2).hit()), (0.14, steel(900, 0.06).scrape(0.2), 0.35), (0.36, latch(540)))


@item
def brakeLinesRed():
    return mix((0, whoosh(0.22, 700, 2200), 0.4), (0.15, clatter(pipe, 1300, 2200, 0.3, 5, 0.3)),
               (0.55, puff(0.22, 4600), 0.4))


@item
def tiresRadu():
    # The air inside a tire rings on after the tread has stopped.
    return mix((0, rubber(92, 0.3).drop(0.3, 5, BOOT)), (0, glass(228, 0.35).drop(0.3, 4, FIST), 0.4),
               (0, cardboard(300).drop(0.3, 3), 0.25))


# Bodywork.

@item
def licensePlateWhite():
    wobble = sweep(sheet(230, 1).hit(KNUCKLE), 650 + 380 * tone(steady(1, 7)), sharpness=2)
    return mix((0, wobble), (0.5, tin(640, 0.2).drop(0.07, 3), 0.6))


@item
def mirrorsGreen():
    return mix((0, plastic(380).hit()), (0.01, glass(2150, 0.3).hit(), 0.35), (0.2, ratchet(0.2, 900, 22), 0.5),
               (0.5, squeak(950, 0.16), 0.35))


@item
def spoilerGreen():
    return mix((0, whoosh(0.45, 350, 1700), 0.6), (0.38, set_down(plastic(175, 0.22), 100)))


@item
def ventsSide():
    return mix((0, plastic(640, 0.05).ticks(glide((0, 18), (0.35, 36)))), (0.3, whoosh(0.35, 1800, 900), 0.25),
               (0.58, tin(430, 0.14).hit(), 0.9))


@item
def antenna():
    whip = whoosh(0.8, 1700, 1100) * (1 + tone(steady(0.8, 11))) * decay(0.8) ** 0.3
    return mix((0, pipe(1500, 0.08).scrape(0.25, 3000), 0.5), (0.25, spring(520, 0.8)), (0.25, whip, 0.3))


@item
def lightsUnderbodyBars():
    return mix((0, glass(1180, 0.4).drop(0.13, 2)), (0.3, repeat(2, 0.1, lambda _: spark(0.04)), 0.3),
               (0.48, highpass(hum(0.6), 200), 0.35))


# The cabin.

@item
def seats():
    return mix((0, thump(85, 0.3)), (0, puff(0.35, 700), 0.4), (0.12, squeak(85, 0.35), 0.5),
               (0.2, spring(170, 0.4), 0.2), (0.55, ratchet(0.18, 800, 28), 0.5), (0.76, latch(600), 0.6))


@item
def steeringWheel():
    return mix((0, squeak(130, 0.3), 0.5), (0.25, steel(760, 0.05).scrape(0.18, 200), 0.5), (0.45, latch(820)),
               (0.49, disc(310, 0.4).hit(BOOT), 0.5))


@item
def shifterSkull():
    jaw = wood(880, 0.05).ticks(steady(0.3, 16))
    return mix((0, latch(480)), (0.22, latch(400)), (0.26, thump(110, 0.12), 0.5), (0.45, jaw, 0.5))


@item
def pedalsRacing():
    return repeat(3, 0.24, lambda pedal: mix((0, spring(380 + 60 * pedal, 0.15), 0.3),
                                             (0.07, tin(360 + 55 * pedal, 0.12).hit(KNUCKLE))))


@item
def gauges():
    return mix((0, clatter(glass, 1500, 2500, 0.2, 3, 0.25)),
               (0.25, motor(glide((0, 60), (0.25, 260), (0.3, 60), (0.5, 230), (0.56, 50)), 4), 0.25),
               (0.82, steel(2900, 0.04).drop(0.05, 3), 0.5))


@item
def nosSwitch():
    return mix((0, plastic(1250).drop(0.04, 2), 0.6), (0.22, latch(1250)), (0.34, tune(bleep, 0.08, 19, 26), 0.15),
               (0.5, puff(0.2, 5200), 0.25))


@item
def lightDome():
    return mix((0, plastic(720).hit(), 0.7), (0.16, switch(1250)), (0.36, switch(1700), 0.7),
               (0.39, glass(2640, 0.5).hit(), 0.3))


@item
def tabletMount():
    return mix((0, squeak(420, 0.12), 0.4), (0.13, bubble(340, -0.35)),
               (0.32, plastic(1150, 0.03).ticks(steady(0.22, 28)), 0.7), (0.6, switch(850), 0.8))


# Electronics.

@item
def amp():
    return mix((0, set_down(tin(220, 0.15), 85)), (0.35, latch(1600), 0.4), (0.4, crackle(0.12, 200), 0.4),
               (0.42, overdrive(hum(0.7), 4), 0.2))


@item
def speakersSub():
    boom = fade(tone(glide((0, 120), (0.12, 62), (0.8, 48)), (1, 0.45, 0.25, 0.1)) * decay(0.8) ** 0.5)
    return mix((0, set_down(wood(105, 0.25), 65)), (0.4, boom, 0.9))


@item
def speakersRear():
    return mix((0, set_down(wood(190), 105)), (0.35, crackle(0.1, 250), 0.4),
               (0.42, phrase(BASS, 200, "G,,D, G,2"), 0.6))


@item
def speakersSide():
    return mix((0, tin(590, 0.12).hit()), (0.14, switch(750), 0.7), (0.3, crackle(0.08, 250), 0.4),
               (0.36, phrase(CLEAN_GUITAR, 200, "[DGB] [DGB]2", strum=0.008), 0.6))


@item
def cbRadio():
    call = mix((0, static(0.12), 0.7), (0.12, first(0.55, babble(4, 102))), (0.7, bleep(21, 0.1), 0.4))
    return mix((0, switch(760)), (0.06, small_speaker(call, 4), 0.45))


@item
def policeScannerRed():
    scanning = repeat(5, 0.11, lambda channel: mix((0, bleep(24 + channel % 2 * 2, 0.025), 0.5), (0.02, static(0.07))))
    return mix((0, plastic(340).hit()), (0.12, small_speaker(scanning), 0.4))


@item
def carComputer():
    return mix((0, tin(410, 0.12).hit(KNUCKLE)), (0.16, switch(980), 0.8),
               (0.32, tune(lambda note: bleep(note, 0.04), 0.055, 12, 24, 16, 21, 14, 26, 19), 0.18))


@item
def dashTouchscreen():
    return mix((0, rustle(0.35, 3000, 9000, 2500), 0.4), (0.36, switch(560)),
               (0.55, repeat(2, 0.13, lambda _: glass(1400, 0.05).hit(KNUCKLE)), 0.5), (0.7, chime(19, 0.3), 0.25))


@item
def gps():
    return mix((0, plastic(590).drop(0.09, 2)), (0.25, tune(lambda note: chime(note, 0.35), 0.22, 23, 23, 28), 0.35))


@item
def tablet():
    return mix((0, glass(820, 0.07).hit(KNUCKLE)), (0.1, whoosh(0.22, 2000, 5000), 0.2),
               (0.3, tune(chime, 0.08, 14, 21), 0.4))


@item
def usbRadu():
    return mix((0, steel(2700, 0.03).scrape(0.12, 1500), 0.5), (0.13, switch(2100)),
               (0.32, tune(lambda note: chime(note, 0.3), 0.11, 7, 4, 12), 0.35))
