#pragma once

#include "model/kit.h"
#include "story/game_state.h"

// Gran's coupe: 4.8 long, 1.95 wide and 1.36 high, with its nose along +z. The driver's side is +x: it has the door
// that sags and the filler cap. The car always rides as if on its tires, so without them it needs stands or a lift.
namespace painter {

/// Each part is whatever the state has in that place: the old one, the new one or nothing.
enum class CarPart {
    // clang-format off
    Body, Doors, Hood, Trunk, Windows, Brightwork, Headlights, Grill, FogLamps, Mirrors, Spoiler, Vents, Plate, Antenna,
    Filler,
    Chassis, Exhaust, Shocks, Rotors, Calipers, BrakeLines, Tires, LightBars,
    Bay, Engine, Nitrous, Coolant, WasherFluid, Battery,
    Cabin, Seats, SteeringWheel, Pedals, GearLever, NitrousSwitch, Gauges, Gps, Tablet, Radio, DashComputer, Scanner,
    SideSpeakers, RearSpeakers, DomeLight,
    MusicPlayer, Amp, Wiring, Subwoofers,
    // clang-format on
};

struct CarPose {
    /// How far each is open, in degrees. Wide open is about 60.
    double hood = 0, trunk = 0, driverDoor = 0, passengerDoor = 0;
    /// Head, fog and tail lamps, as far as they are fitted.
    bool lights = false;
    /// A soft light in the cabin, the open trunk and the open engine bay, for close-ups.
    bool workLight = false;
    /// The same under the floor and in the wheel arches.
    bool pitLight = false;
    /// Leaves the door glass out, so that the cabin shows clearly through the tint.
    bool windowsDown = false;
};

/// The car as the state has it, less the parts in `without`. A part shows from the moment it is placed, secured or not.
Model projectCar(const story::GameState&, const CarPose& = {}, const std::vector<CarPart>& without = {});
/// One part alone, where it sits in the car. It is empty if the state has nothing there.
Model carPart(const story::GameState&, CarPart, const CarPose& = {});
/// The name that the part has inside `projectCar`.
std::string carPartName(CarPart);
/// The middle of a part on the finished car. For pairs and sets see `car::` below.
Vec3 carSpot(CarPart);

/// The state just after the step that sets this flag (and secures that part), with all earlier work on the car done.
/// It takes the car's own flags and the phases.
story::GameState carAfter(story::Flag);

enum class CarStage {
    /// As it hangs over the crusher.
    Wreck,
    /// Straightened, without lamps, grill and engine: as it goes onto the lift.
    Gutted,
    /// The bare, rusty shell.
    Stripped,
    Sanded,
    /// Green and striped, still a shell.
    Painted,
    /// On its new wheels, without hood, lamps and chrome.
    Rolling,
    /// Complete outside, without an engine.
    Dressed,
    /// With its engine, and an empty cabin.
    Running,
    Finished,
};
story::GameState carAt(CarStage);

/// The car as Gran raced it: bright orange, whole, and with her number on the doors.
Model coupeInItsPrime(const CarPose& = {});
/// One of the new headlights, and one of the fog lamps with its foot down. Both face +z.
Model looseHeadlight();
Model looseFogLamp();

/// Close-ups. Those of the cabin and the ferry put each part inside its link.
enum class CarShot {
    // clang-format off
    BackSeat, RearShelf, Console, Dashboard, Footwell, Cockpit, OpenDoor, // Views 1603 to 1609.
    Front, Side, Back,                                                    // Views 1596, 1598 and 1600.
    Bay, BayLeft, BayRight, Trunk, Roof, Door, Wheel, Underside,
    // clang-format on
};
/// What `Stage::camera` takes.
struct CarCamera {
    Vec3 position, target;
    double lens;
};
/// The camera for a car that is turned by `turn` and then moved to `place`.
CarCamera carCamera(CarShot, Vec3 place = {}, double turn = 0);
/// What has to be open and lit for the shot.
CarPose carPose(CarShot);

/// Points on the driver's side. The other side is their mirror image.
namespace car {
constexpr double tireRadius = 0.34;
constexpr Vec3 frontHub{0.8, tireRadius, 1.42}, rearHub{0.8, tireRadius, -1.35};
/// The underside of the sills, for stands, lift arms and forks.
constexpr Vec3 frontJackPoint{0.74, 0.2, 0.85}, rearJackPoint{0.74, 0.2, -0.78};
constexpr Vec3 roofTop{0, 1.36, -0.25}, nose{0, 0.66, 2.37}, tail{0, 0.76, -2.3};
constexpr Vec3 headlight{0.57, 0.655, 2.24}, fogLamp{0.5, 0.36, 2.3}, mirror{0.98, 1, 0.42};
constexpr Vec3 doorHandle{0.9, 0.8, -0.38}, sideVent{0.92, 0.56, 0.85}, fillerCap{0.92, 0.84, -1.9};
constexpr Vec3 antennaFoot{0, 1.345, -0.62}, exhaustTip{0.55, 0.33, -2.32};
/// Where the driver's hips and eyes are, and the middle of the steering wheel.
constexpr Vec3 seat{0.38, 0.45, -0.32}, eyes{0.38, 1.12, -0.36}, steeringWheel{0.38, 0.81, 0.17};
} // namespace car

} // namespace painter
