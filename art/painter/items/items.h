#pragma once

#include "model/model.h"
#include "story/items.h"

namespace painter {

/// An item at its real size, standing on the origin with its face to +z. Hand tools and keys are posed upright as in
/// their pictures, with their flat side to the front: see `itemLying`.
///
/// The parts that go into the car, in centimetres (width x height x depth):
/// - cabin, facing whoever uses them: steeringWheel 35 x 35 x 9, gauges (four in a pod) 34 x 10 x 8, gps 14 x 14 x 9,
///   tabletMount 20 x 26 x 14, tablet 25 x 17 x 1, dashTouchscreen 20 x 12 x 12, cbRadio 27 x 16 x 16,
///   policeScannerRed 18 x 22 x 12, nosSwitch 12 x 9 x 8, shifterSkull 12 x 28 x 12, pedalsRacing 32 x 28 x 12,
///   lightDome 21 x 5 x 17 (lens up), usbRadu 7 long; seats and speakers are pairs, of which see below
/// - trunk: speakersSub 80 x 38 x 30, amp 40 x 7 x 24, carComputer (the music player) 24 x 17 x 19, wires 40 x 8 x 30
/// - engine bay: nos (lying along x in its brackets) 46 x 17 x 16, battery 26 x 22 x 17, fluidContainer 20 x 22 x 12
/// - roof: antenna 9 x 42 x 18, raked towards -z
///
/// The catapult's: lampPost 4.2 m high, winchCompleted 0.7 m wide, cartShopping 1 m long (along z) and high,
/// washerAndDryer 1.3 x 1 x 0.65 m, toilet 0.9 m high.
Model itemModel(story::Item);

/// The item put down on its back, for a bench or the ground.
Model itemLying(story::Item);

/// One of the two `seats`: 0.54 wide, 0.92 high and 0.66 deep, with its cushion at 0.17.
Model racingSeat();
enum class Pedal { Brake, Throttle };
/// One of the `pedalsRacing` with its arm, 0.25 high.
Model loosePedal(Pedal);
/// One of the `speakersSide`, 0.17 across, and of the `speakersRear`, 0.24 x 0.17. The rim is centred on the origin,
/// faces +z, and has the magnet behind it.
Model doorSpeaker();
Model shelfSpeaker();
/// The `fluidContainer` once the coolant is in.
Model filledCoolantTank();

} // namespace painter
