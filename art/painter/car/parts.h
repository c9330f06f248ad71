#pragma once

#include "car/project_car.h"

// What the car's own files share. Each part is made where it sits in the car.
namespace painter::car {

using story::Flag;

constexpr Colour racingGreen = 0x0b552f, stripeCream = 0xf0e2b8, granOrange = 0xe2661f;

// Where the cabin's trim and its equipment meet.
constexpr double dashFace = 0.42, dashTop = 0.935, consoleTop = 0.415, trunkFloor = 0.61;
constexpr Vec3 shelfSpeakerPlace{0.24, 0.985, -1.26}, domeLightPlace{0, 1.335, -0.42};

/// What a part has to know to make itself.
struct Build {
    const story::GameState& state;
    CarPose pose;
    /// Before the years in the yard.
    bool prime = false;

    bool has(Flag flag) const { return state.get(flag); }
    Material paint() const;
    /// The paint of the floor, the engine bay and the wheel wells.
    Material innerPaint() const;
    /// Bumpers, frames and handles: pitted, then black, then chrome.
    Material trim() const;
    /// The metal of an original part, which has rusted unless the car is in its prime.
    Material aged(const Material&, double rust) const;
};

inline Material satinBlack() {
    return material::plastic(0x1f2023).dirty(0);
}

/// Offers a part as an item, which stands on the origin.
ItemExhibit loose(std::string key, std::function<Model()> make, Angle);
/// The model and its mirror image.
Model paired(const Model&);
/// Swung about an axis through `hinge`.
Model hinged(const Model&, Vec3 hinge, Vec3 axis, double degrees);
/// Something on the driver's door, and its mirror image on the other, each moving with its door.
Model onDoors(const Build&, const Model&);
Model onTrunkLid(const Build&, const Model&);

// body.cpp
Model body(const Build&);
Model doors(const Build&);
Model hood(const Build&);
Model trunkLid(const Build&);
Model headliner(const Material&);
Model scoopedHood();

// glazing.cpp
Model windows(const Build&);
Model brightwork(const Build&);

// structure.cpp
Model structure(const Build&);

// fittings.cpp
Model tailLamps(const Build&);
Model headlights(const Build&);
Model grill(const Build&);
Model fogLamps(const Build&);
Model mirrors(const Build&);
Model spoiler(const Build&);
Model vents(const Build&);
Model plate(const Build&);
Model roofAntenna(const Build&);
Model filler(const Build&);

// running_gear.cpp and wheels.cpp
Model chassis(const Build&);
Model exhaust(const Build&);
Model lightBars(const Build&);
Model shocks(const Build&);
/// One on its own, upright and 0.47 high.
Model unpaintedShock();
Model brakeRotors(const Build&);
Model calipers(const Build&);
Model brakeLines(const Build&);
Model tires(const Build&);

// engine_bay.cpp
Model bay(const Build&);
Model mountedEngine(const Build&);
Model nitrous(const Build&);
Model coolant(const Build&);
Model washerFluid(const Build&);
Model mountedBattery(const Build&);

// cabin.cpp
Model cabin(const Build&);
Model doorCard(const Build&);

// equipment.cpp
/// Any of the parts of the cabin and the trunk.
Model equipment(const Build&, CarPart);

} // namespace painter::car
