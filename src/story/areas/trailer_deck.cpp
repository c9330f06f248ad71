#include "story/areas/areas.h"

// Up a ladder from the courtyard: the deck before the trailer, where Odo practices his golf.
// The ring: the courtyard side 1697 and the trailer's front 1701.
namespace story::areas {
namespace {

/// The way from the courtyard to the door.
void deck(Area& area) {
    // The courtyard from the deck, under the edge of a parasol.
    area.view(1697).left(1701).right(1701)
        .overlay(9354, between(knockedDownTower, phaseGameOver)) // where the tower stood
        .overlay(9355, not found(carComputer))
        .overlay(9356, knockedDownTower and not found(lightsUnderbodyBars))
        .overlay(9357, not found(speakersSub))
        .overlay(9358, between(knockedDownTower, phaseGameOver)) // where the tower stood
        .link(3710, go(1532)) // the courtyard's gate
        .link(3711, go(1540)) // the courtyard's water tower
        .link(3715, go(1701))
        .link(4187, say(remark::fakeTurf))
        .link(4188, say(remark::ground))
        .link(4189, say(remark::awning))
        .link(4190, say(remark::steelStructure));

    // The front of the trailer under its awning.
    area.view(1701).left(1697).right(1697).back(1539)
        .overlay(9365, not found(washerAndDryer))
        .overlay(9366, not found(carComputer))
        .link(3704, go(1700)) // the golf chair
        .link(3709, go(1698)) // the door
        .link(3712, say(remark::fakeTurf))
        .links({3713, 4196}, go(1697))
        .link(4191, say(remark::cabinWall, "metalthud"))
        .link(4192, say(remark::ground))
        .links({4193, 4195}, say(remark::awning))
        .link(4197, say(remark::sky));

    // The trailer's door.
    area.view(1698).back(1701)
        .link(3705, go(1700)) // the golf chair
        .link(3706, say(remark::curtains))
        .link(3708, go(1703, "exitcar")) // the door
        .link(4198, say(remark::cabinWall, "metalthud"));
}

/// Where the car computer lies.
void golfCorner(Area& area) {
    // The golf chair and the golf bag against the trailer's wall.
    area.view(1700).back(1701)
        .overlay(9364, not found(carComputer))
        .link(3700, go(1699)) // the chair's seat
        .link(3701, say(remark::golfChair))
        .link(3702, say(remark::fakeTurf))
        .link(3703, say(remark::golfBag))
        .link(4199, say(remark::ground))
        .links({4200, 4201}, say(remark::container, "metalthud"))
        .link(4202, say(remark::lawnChair))
        .link(4203, say(remark::cabinWall));

    // The golf chair from close up, with the car computer on its seat.
    area.view(1699).back(1700)
        .overlays({9359, 9360, 9361, 9362, 9363}, not found(carComputer))
        .links({3695, 3697, 3698}, say(remark::golfBalls))
        .item(3696, carComputer, phaseEngineMods)
        .link(3699, say(remark::golfChair))
        .links({4204, 4205}, say(remark::lawnChair))
        .link(4206, say(remark::cabinWall, "metalthud"))
        .link(4207, say(remark::golfBag));
}

} // namespace

void trailerDeck(Area area) {
    deck(area);
    golfCorner(area);
}

} // namespace story::areas
