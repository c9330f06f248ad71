#include "story/areas/areas.h"

// Where Odo holds his auctions, and keeps what is too dangerous to sell.
// The ring, turning right: the stage 1502, the hazard shed 1506, toward the catapult 1503.
namespace story::areas {
namespace {

void stage(Area& area) {
    // The stage with its microphone and chairs. The tower comes down beyond its right end.
    area.view(1502).left(1503).right(1506)
        .overlays({8201, 9783, 8203, 8204}, between(knockedDownTower, phaseGameOver)) // the tower's wreckage
        .overlay(9780, not found(lightsUnderbodyBars))
        .overlay(9781, knockedDownTower and not found(tiresRadu))
        .link(3277, go(1503))
        .link(3536, go(1724)) // the path to the train and the tower
        .link(3537, go(1501)) // the microphone
        .link(3538, go(1500)) // the chairs
        .link(3809, go(1506));

    // The chairs against the stage's back wall.
    area.view(1500).left(1501).back(1502)
        .link(3250, say(2997)) // a row of odd chairs
        .link(3251, collectible(1))
        .link(3252, go(1723)) // the cargo containers by the train
        .link(3253, go(1501))
        .link(3821, say(remark::junk))
        .link(3822, say(remark::barrel, "barrelemptytouch"))
        .link(3823, say(remark::shedWall));

    // Looking out past the microphone.
    area.view(1501).right(1500).back(1502)
        .overlay(8200, not found(cbRadio))
        .link(3269, collectible(2))
        .link(3270, go(1613)) // the lot that is up for auction
        .link(3271, go(1500))
        .link(5791, say(remark::barrel, "barrelemptytouch"))
        .link(5792, say(remark::ground))
        .link(5793, say(remark::forest))
        .link(5794, say(remark::sky))
        .link(6816, go(1726)); // the entrance to the train
}

void towardTheCatapult(Area& area) {
    // The scrap pile, where the catapult grows stage by stage.
    area.view(1503).left(1506).right(1502)
        .overlay(8207, not clearedDebris) // the debris on its site
        .overlay(8208, between(installedLampPost, installedWinch))
        .overlays({8209, 8210}, between(installedWinch, installedShoppingCart))
        .overlays({8211, 8212}, between(installedShoppingCart, installedWasherDryer))
        .overlays({8213, 8214, 8215, 8216, 8217}, between(installedWasherDryer, phaseGameOver))
        .link(3272, go(1506))
        .link(3273, go(1617)) // the catapult
        .link(3278, go(1622)) // the path to the ferry
        .link(3279, go(1502))
        .link(3813, say(remark::ground))
        .link(3814, say(remark::sky))
        .link(6812, go(1624)); // the scrap pile's gate
}

void hazardShed(Area& area) {
    // The shed, with a hood leaning against it.
    area.view(1506).left(1502).right(1503)
        .overlay(8221, not found(hoodRadu))
        .link(3268, go(1504)) // its doorway
        .link(3275, say(remark::warningSign))
        .link(3369, go(1503))
        .link(3370, take(hoodRadu, phaseMidGame))
        .link(3810, go(1502))
        .link(3811, say(remark::ground))
        .link(3812, say(remark::shedWall))
        .link(5760, say(remark::forest));

    // Inside.
    area.view(1504).back(1506)
        .overlay(8220, not found(amp))
        .link(3265, go(1505)) // the sea mine at the back, with the amplifier
        .link(3266, say(3004, "barrelemptytouch")) // yellow drums, leaking green
        .link(3267, say(remark::seaMine, "metalPipes")) // a second, smaller one
        .link(3499, say(remark::crate))
        .link(3500, say(remark::gasCylinder))
        .link(3843, say(remark::shack));

    // The sea mine, with the amplifier propped against it.
    area.view(1505).back(1504)
        .overlays({8218, 8219}, not found(amp))
        .item(3815, amp, phaseEngineMods)
        .link(3816, collectible(0))
        .link(3817, say(remark::warningSign))
        .link(3818, say(remark::seaMine, "metalPipes")) // the smaller one
        .link(3819, {say(remark::seaMine), achievement(15)})
        .link(3820, say(remark::shack));
}

} // namespace

void auctionCorner(Area area) {
    stage(area);
    towardTheCatapult(area);
    hazardShed(area);
}

} // namespace story::areas
