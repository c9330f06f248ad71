/*
 * Puts the car together from its parts. A `Build` carries the state, the pose and the prime flag
 * to the makers; `made` picks the maker for a part, and `assembled` adds the parts one after
 * another under their names. The finishes come from the flags, and as those pile up, the latest
 * work is tested first. `Build` refers to the state without owning it, so the state has to outlive
 * the call.
 */
#include "car/parts.h"
#include "staging/story_things.h"

namespace painter {
namespace car {

Material Build::paint() const {
    // Comes first because the car in its prime is built on a fresh state, which would otherwise
    // lead to the faded paint.
    if (prime) {
        return material::lacquer(granOrange);
    }
    if (has(Flag::paintedCar)) {
        return material::lacquer(racingGreen);
    }
    return has(Flag::sandedCar) ? material::steel(0).coloured(0xb9bec4)
                                : material::paint(granOrange.faded(0.14), 0.42, 0.45);
}

Material Build::innerPaint() const {
    if (has(Flag::paintedCar)) {
        return material::paint(0x66766e, 0, 0.1);
    }
    return has(Flag::sandedCar) ? material::steel(0).coloured(palette::grey)
                                : aged(material::paint(0x96917f, 0, 0.5), 0.2);
}

Material Build::trim() const {
    if (prime || has(Flag::installedChromeDetailing)) {
        return material::chrome();
    }
    return has(Flag::sandedCar) ? satinBlack().coloured(palette::charcoal) : material::steel(0.35).coloured(0xc4c6c4);
}

Material Build::aged(const Material& material, double rust) const {
    return prime ? material : material.rusty(rust);
}

ItemExhibit loose(std::string key, std::function<Model()> make, Angle angle) {
    return {std::move(key), [make = std::move(make)] { return make().grounded(); }, angle};
}

Model paired(const Model& model) {
    Model both;
    both.addPair(model);
    return both;
}

Model hinged(const Model& model, Vec3 hinge, Vec3 axis, double degrees) {
    // Moves the hinge to the origin, turns, and moves it back, so points on the axis stay put. A
    // closed part is returned as it is.
    return degrees == 0 ? model : Model(Part(Model(model.at(-hinge))).rotate(normalised(axis), degrees).at(hinge));
}

namespace {

// In the order of `CarPart`. The parts that follow are all `equipment`.
constexpr std::array makers{body,          doors,       hood,       trunkLid,    windows,        brightwork,
                            headlights,    grill,       fogLamps,   mirrors,     spoiler,        vents,
                            plate,         roofAntenna, filler,     chassis,     exhaust,        shocks,
                            brakeRotors,   calipers,    brakeLines, tires,       lightBars,      bay,
                            mountedEngine, nitrous,     coolant,    washerFluid, mountedBattery, cabin};
// Checks the count, not the order: two makers swapped would still compile and show the wrong
// parts. `Cabin` is 29, the last in the table, and `Seats` is 30, the first that goes to
// `equipment`.
static_assert(makers.size() == static_cast<std::size_t>(CarPart::Seats));

Model made(const Build& build, CarPart part) {
    return part < CarPart::Seats ? makers[static_cast<std::size_t>(part)](build) : equipment(build, part);
}

Model assembled(const Build& build, const std::vector<CarPart>& without) {
    Model whole;
    // `Subwoofers` is taken as the last part, so one added behind it in the enum would be left out
    // of the car.
    for (int index = 0; index <= static_cast<int>(CarPart::Subwoofers); ++index) {
        const auto part = static_cast<CarPart>(index);
        if (std::ranges::find(without, part) == without.end()) {
            whole.add(made(build, part)).named(carPartName(part));
        }
    }
    return whole.anchored();
}

Exhibit exhibit(const std::string& name, CarStage stage, CarPose pose = {}) {
    // Captures the stage and the pose by value, because the lambda outlives this call and makes
    // the car when it is run.
    return {"coupe/" + name, [=] { return projectCar(carAt(stage), pose); }, {.round = 38, .above = 15}};
}

const Models models{
    exhibit("wreck", CarStage::Wreck),
    exhibit("gutted", CarStage::Gutted),
    exhibit("stripped", CarStage::Stripped),
    exhibit("sanded", CarStage::Sanded),
    exhibit("painted", CarStage::Painted),
    exhibit("rolling", CarStage::Rolling),
    exhibit("finished", CarStage::Finished),
    exhibit("open", CarStage::Finished, {.hood = 60, .trunk = 60, .driverDoor = 60, .lights = true}),
    {"coupe/prime", [] { return coupeInItsPrime(); }, {.round = 38, .above = 15}},
};

} // namespace
} // namespace car

Model projectCar(const story::GameState& state, const CarPose& pose, const std::vector<CarPart>& without) {
    return depicting(things::car, state, car::assembled({state, pose}, without));
}

Model carPart(const story::GameState& state, CarPart part, const CarPose& pose) {
    return car::made({state, pose}, part).anchored();
}

std::string carPartName(CarPart part) {
    return "car part " + std::to_string(static_cast<int>(part));
}

Vec3 carSpot(CarPart part) {
    // For a mirrored pair the centre falls on the car's midline, between the two: lamps at x =
    // 0.57 and -0.57 give 0.
    return carPart(carAt(CarStage::Finished), part).bounds().centre();
}

Model coupeInItsPrime(const CarPose& pose) {
    const story::GameState untouched;
    return car::assembled({untouched, pose, true}, {});
}

} // namespace painter
