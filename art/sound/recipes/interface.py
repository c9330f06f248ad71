"""Buttons, notes and rewards. The tuneful ones quote the opening of the theme."""

from studio.band import BANJO, BASS, FIDDLE, GLOCKENSPIEL, HARMONICA, MARIMBA, STEEL_GUITAR, phrase
from studio.bodies import BOOT, FIST, KNUCKLE, cardboard, plastic, steel, wood
from studio.catalogue import CLICK, EVENT, REWARD, SCENE, SMALL, sound
from studio.dsp import glide, mix, repeat
from studio.fluids import bubble, rustle, whoosh
from studio.machines import latch, motor, switch


@sound("quarnel/sound.click", CLICK)
def click():
    return mix((0, wood(920, 0.05).hit(KNUCKLE)), (0.012, steel(2300, 0.025).hit(), 0.25))


@sound("quarnel/sound.miss", CLICK)
def miss():
    """A boot scuffs the dirt."""
    return mix((0, cardboard(170).hit(FIST)), (0.005, rustle(0.12, 500, 2200), 0.3))


@sound("quarnel/sound.unmuted", SMALL)
def unmuted():
    return mix((0, switch(), 0.5), (0.04, phrase(STEEL_GUITAR, 220, "D G3", ring=1)))


@sound("quarnelflexibles/camera.click", SCENE)
def shutter():
    """Mirror up, two curtains, and the film winds on."""
    return mix((0, steel(1700, 0.03).hit(), 0.7), (0.005, plastic(600).hit(), 0.6), (0.07, latch(1900)),
               (0.2, motor(glide((0, 120), (0.05, 240), (0.3, 215), (0.34, 90)), 6), 0.25), (0.54, switch(1500), 0.4))


@sound("quarnelflexibles/notes.sound", SMALL)
def note():
    """A sheet is unfolded and shaken flat."""
    return mix((0, rustle(0.25, 1500, 7000, 700), 0.7), (0.1, whoosh(0.25, 800, 2500), 0.3),
               (0.27, cardboard(380, 0.04).hit()), (0.28, rustle(0.2, 2000, 7000, 400), 0.4))


@sound("quarnelflexibles/objective.completed", REWARD)
def objective_completed():
    return mix((0, phrase(BANJO, 300, "DGA B5", ring=1)),
               (0.3, phrase(STEEL_GUITAR, 200, "[G,,D,G,B,DG]6", strum=0.01), 0.7),
               (0.3, phrase(GLOCKENSPIEL, 200, "g4"), 0.2))


@sound("quarnel/cups.found", REWARD)
def rabbit_found():
    """Two hops and a sparkle."""
    return mix((0, repeat(2, 0.14, lambda hop: bubble(260 + 90 * hop, 2.5)), 0.7),
               (0.26, phrase(MARIMBA, 330, "dgb d'3")), (0.53, phrase(GLOCKENSPIEL, 200, "g4"), 0.35))


@sound("quarnel/cups.unlocked", EVENT)
def all_rabbits_found():
    return mix((0, phrase(FIDDLE, 220, "D2 GA B3 d | g6")),
               (0, phrase(BANJO, 220, "G,B,DG DFAd | [G,DGBd]8", ring=1, strum=0.012), 0.7),
               (0, phrase(BASS, 220, "G,,4 D,,4 | G,,6"), 0.5),
               (0, phrase(GLOCKENSPIEL, 220, "z8 | gbd'g' b'4", ring=1), 0.35))


@sound("quarnel/carousel.button", SMALL)
def carousel_button():
    return mix((0, switch(1000), 0.6), (0.02, phrase(MARIMBA, 400, "g d'")))


@sound("quarnel/carousel.close", SMALL)
def carousel_close():
    return mix((0, whoosh(0.22, 2200, 500), 0.4), (0, phrase(MARIMBA, 400, "d G")), (0.2, wood(330).hit(BOOT), 0.5))


@sound("quarnel/carousel.end", REWARD)
def carousel_end():
    """The theme's last cadence."""
    return mix((0, phrase(HARMONICA, 170, "A2 Bc A2 F2 | G6")),
               (0, phrase(STEEL_GUITAR, 170, "[D,A,CF]4 [D,A,CF]4 | [G,,B,,D,G,B,G]8", strum=0.016), 0.9),
               (0, phrase(BASS, 170, "D,,4 A,,4 | G,,6"), 0.5))
