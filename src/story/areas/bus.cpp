#include "story/areas/areas.h"

// Odo's home: the bus from its back door to its windshield, the path along its side, and the deck behind it.
namespace story::areas {
namespace {

/// The rear of the bus, where the still is. Either arrow turns round.
void rear(Area& area) {
    // The back door.
    area.view(1507).left(1508).right(1508)
        .link(3408, say(remark::pipes, "metalPipes"))
        .link(3409, say(remark::plant, "leavesrustle"))
        .link(3410, say(remark::warningSign))
        .link(3411, go(1532, "exitcar")) // the door
        .links({3412, 3439}, go(1508))
        .link(4056, say(remark::busInside));

    // Looking forward: the table under the radio at the left, the still at the right.
    area.view(1508).left(1507).right(1507)
        .overlay(8230, not found(moonshine))
        .overlays({8231, 8232}, not found(gauges))
        .overlay(8233, not found(fluidOilSynthetic))
        .overlays({8234, 8235}, not found(gauges))
        .link(3419, go(1511)) // the table
        .link(3420, go(1509)) // the radio
        .links({3435, 3436}, say(remark::guitar, "guitarstrum"))
        .link(3437, go(1510)) // the still
        .link(3438, go(1507))
        .link(3442, go(1527)); // the aisle

    // The radio on its shelf.
    area.view(1509).back(1508)
        .link(3421, say(3034, "radio")) // the radio
        .link(3422, go(1511)) // the table below
        .link(4057, say(remark::warningSign))
        .link(4059, say(3033)) // a stack of cassette tapes
        .link(4061, say(remark::busInside));

    // The still, with four gauges on its boiler and a jug under its spout.
    area.view(1510).back(1508)
        .overlays({8222, 8223}, not found(gauges))
        .overlay(8224, not found(moonshine))
        .overlays({8225, 8226}, not found(gauges))
        .overlay(8227, not found(moonshine))
        .item(3423, moonshine, phaseEngineMods)
        .item({3425, 3426, 3427, 3428}, gauges, phaseEngineMods)
        .link(3429, say(remark::still, "metalthud")) // the boiler
        .link(3430, say(remark::pipes, "metalPipes"))
        .links({3431, 3432}, say(remark::dishes, "dishes"))
        .link(3433, say(remark::still, "metalPipes")) // the cooling coil
        .link(3501, say(remark::guitar, "guitarstrum"))
        .link(4063, say(remark::junk))
        .link(4064, say(remark::busInside));

    // The table, with a bottle of oil among the dishes.
    area.view(1511).back(1508)
        .overlay(8229, not found(fluidOilSynthetic))
        .item(3413, fluidOilSynthetic, phaseNewCarLowered)
        .links({3414, 3415, 3416, 3417}, say(remark::dishes, "dishes"))
        .link(4066, say(remark::busInside));
}

/// The middle of the bus. The ring, turning right: the box 1524, toward the rear 1526, toward the front 1527.
void middle(Area& area) {
    // The box, with the still to its right.
    area.view(1524).left(1527).right(1526)
        .overlays({8253, 8254, 8255, 8256}, not found(gauges))
        .overlay(8257, not found(moonshine))
        .link(3451, go(1525)) // the box
        .link(3454, go(1527))
        .link(3461, go(1510)) // the still
        .link(3462, go(1526))
        .link(4091, say(remark::busInside));

    // The box, close, with a banjo in it.
    area.view(1525).back(1524)
        .link(3448, collectible(7))
        .link(3449, say(remark::pipes, "metalPipes"))
        .link(3450, say(3054, "banjo")) // the banjo
        .links({3504, 3506}, say(remark::dishes, "dishes"))
        .links({3505, 3507}, say(remark::oddsAndEnds, "junk_rummage"))
        .link(4092, say(remark::still, "metalPipes"))
        .link(4093, say(remark::rustyMetal))
        .link(4094, say(remark::lantern))
        .link(4095, say(remark::busInside));

    // Toward the rear.
    area.view(1526).left(1524).right(1527)
        .link(3455, go(1507)) // the aisle and the back door
        .link(3456, say(remark::pipes, "metalPipes"))
        .link(3457, go(1524))
        .link(3458, go(1527))
        .link(4089, say(remark::busInside));

    // Toward the front.
    area.view(1527).left(1526).right(1524)
        .link(3443, say(remark::plant, "leavesrustle"))
        .link(3444, say(remark::dishes, "dishes"))
        .links({3445, 3446}, say(remark::oddsAndEnds, "junk_rummage"))
        .link(3447, go(1524))
        .link(3460, go(1526))
        .link(3466, go(1523)) // the aisle
        .link(3467, go(1528)); // the ceiling, with its trapdoor

    // Looking up at the trapdoor into the trailer, which stands on the roof.
    area.view(1528).back(1527)
        .links({3463, 4086}, go(1709, "doorOpenCreak")) // trapdoor, ladder
        .link(3464, go(1525)) // the box
        .link(3465, say(remark::plant, "leavesrustle"))
        .link(4084, say(remark::oddsAndEnds, "junk_rummage"))
        .link(4085, say(remark::warningSign))
        .link(4088, say(remark::busInside));
}

/// Odo sleeps until the engine is finished. A nitrous bottle or a battery that is only placed is good enough.
Actions wakeOdo(ViewId beyondHisBunk) {
    return chain({
        needs(installedOil and installedSparkPlugs and installedFuelInjectors and installedNOS and
              installedTransmissionFluid and installedCoolant and installedWindshieldFluid and installedBattery and
              takePictures7).orElse(say(4146, "snoring")),
        use(airHorn, phaseEndGame).also(sound("airhorn")).usedUp().completes(412).orSay(3508)},
        go(beyondHisBunk));
}

/// The front of the bus. Either arrow turns round, and Odo's curtained bunk lies between the two views.
void front(Area& area) {
    // Looking back, past the TV.
    area.view(1518).left(1523).right(1523)
        .overlay(8250, never())
        .link(3488, wakeOdo(1523))
        .link(3489, go(1526)) // the aisle
        .link(3493, go(1519)) // the TV
        .link(3496, go(1523))
        .link(4067, say(remark::busInside));

    // The TV.
    area.view(1519).back(1518)
        .link(3477, say(3046, "tvstatic")) // its screen
        .links({3502, 3503}, say(remark::oddsAndEnds, "junk_rummage"))
        .link(4069, say(remark::rustyMetal))
        .link(4070, say(remark::plant, "leavesrustle"))
        .link(4071, say(remark::busInside));

    // The windshield.
    area.view(1523).left(1518).right(1518)
        .overlay(8252, not found(washerFluidYellow))
        .link(3470, go(1522)) // the hammock
        .links({3471, 3475}, go(1520)) // the front door, the driver's seat
        .link(3476, wakeOdo(1518))
        .link(4072, go(1518))
        .link(4073, say(remark::busInside));

    // The front door, blocked.
    area.view(1520).left(1521).back(1523)
        .link(3472, say(remark::dishes))
        .link(3473, go(1521))
        .link(4074, say(remark::busInside))
        .link(5812, say(3047, "metalthud")); // an iron stove, wedged into the doorway

    // The driver's seat.
    area.view(1521).right(1520).back(1523)
        .link(3480, say(3048, "clickonlight")) // a reading lamp
        .link(3481, say(remark::deadDashboard))
        .link(3482, say(remark::dishes))
        .link(3483, say(3051)) // the steering wheel, with socks drying on it
        .link(3484, say(remark::gearLever))
        .link(3485, say(remark::sofa))
        .link(3487, go(1520))
        .link(4075, say(3052)) // the mossy windshield
        .link(4076, say(remark::busInside));

    // The hammock.
    area.view(1522).back(1523)
        .overlay(8251, not found(washerFluidYellow))
        .item(3468, washerFluidYellow, phaseNewCarLowered)
        .link(3469, say(3053, "junk_rummage")) // the hammock, full of junk
        .link(4081, say(remark::busInside));
}

/// The path along the bus. Its ring closes through the courtyard's view of the bus door, 1536.
void side(Area& area) {
    // Toward the courtyard.
    area.view(1529).left(1530).right(1536)
        .overlay(8258, not found(grillFrontRadu))
        .overlay(8259, not found(licensePlateWhite))
        .link(3689, go(1532)) // the gate
        .link(3691, go(1534)) // the guard booth
        .link(3694, go(1539)); // the palace

    // Toward the deck, with the bus at the left.
    area.view(1530).left(1536).right(1529)
        .overlay(8261, not found(washerAndDryer))
        .overlay(8265, not found(shocksUnpainted))
        .link(3693, go(1536))
        .link(4442, go(1514)) // the deck
        .link(4443, say(remark::ground))
        .link(5802, say(remark::fence));
}

/// The ring of the deck, turning right: the bathroom 1513, the water tower 1517, the workshop 1514.
void bathroom(Area& area) {
    // The water tower, and the path back along the bus.
    area.view(1517).left(1513).right(1514)
        .link(4439, go(1514))
        .link(4440, go(1513))
        .link(4441, go(1529));

    // The bathroom, a shed without a roof. The washer and dryer stand half in its doorway.
    area.view(1513).left(1514).right(1517)
        .overlay(8237, not found(washerAndDryer))
        .item(4444, washerAndDryer, towerHasBeenExplained)
        .link(4445, go(1517))
        .link(4446, say(remark::planks))
        .link(4447, go(1512)) // the doorway
        .link(4448, go(1514))
        .link(4449, say(remark::sky))
        .link(4450, say(remark::fence))
        .link(4451, say(remark::ground));

    // Inside. The water falls from (1100, 150).
    const Actions turnShower =
        when(showerOn, clear(showerOn)).otherwise({set(showerOn), sound("rampsound"), sound("shower")});
    area.view(1512).back(1513)
        .overlay(8236, not found(toilet))
        .hook(when(showerOn, sound("shower")))
        .link(4452, say(3038)) // a parts catalog on a nail
        .item(4453, toilet, towerHasBeenExplained)
        .link(4454, {say(3040), turnShower}) // the valve, with a steering wheel for a handle
        .link(4455, {say(3039), turnShower}) // the shower, with a watering can for a head
        .link(5803, say(remark::ground))
        .link(5804, say(remark::fence))
        .link(5805, say(remark::shedWall))
        .link(5806, say(remark::forest));
}

void workshop(Area& area) {
    // The open-air workshop on the deck, with the bus at the left.
    area.view(1514).left(1517).right(1513)
        .overlays({8242, 8244, 8247}, not found(shocksUnpainted))
        .link(4473, go(1515)) // the seating area
        .link(4474, go(1516)) // the spring chair
        .link(4475, say(remark::pipes, "metalPipes"))
        .link(4476, say(remark::oddsAndEnds, "junk_rummage"))
        .link(4479, say(remark::deck))
        .link(4480, go(1513))
        .link(4481, go(1517))
        .link(4482, say(remark::busOutside, "metalthud"))
        .link(4483, say(remark::fence))
        .link(4484, say(remark::forest))
        .link(4485, say(remark::ground));

    // The seating area.
    area.view(1515).back(1514)
        .link(4457, collectible(6))
        .link(4464, say(remark::machinery, "metalthud"))
        .links({4465, 4467, 4468}, say(remark::sofa))
        .link(4466, say(remark::oddsAndEnds, "junk_rummage"))
        .link(4469, say(remark::fence))
        .link(4470, say(remark::deck))
        .link(4471, say(remark::busOutside, "metalthud"))
        .link(4472, say(3043)); // a string of old headlamps overhead

    // The spring chair, which stands on shock absorbers.
    area.view(1516).back(1514)
        .overlays({8238, 8239}, not found(shocksUnpainted))
        .item({4458, 4459, 4460}, shocksUnpainted, phaseReadyForPaint)
        .link(5807, say(remark::sofa))
        .link(5808, say(remark::machinery, "metalthud"))
        .link(5809, say(remark::fence))
        .link(5810, say(remark::deck))
        .link(5811, say(remark::scrapHeap));
}

} // namespace

void bus(Area area) {
    rear(area);
    middle(area);
    front(area);
    side(area);
    bathroom(area);
    workshop(area);
}

} // namespace story::areas
