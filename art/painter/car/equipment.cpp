/*
 * Chooses and places what is fitted in the cabin and the trunk. `equipment` is the only way in.
 * Five parts have functions of their own, because they look different before, between and after
 * the steps, or are made of several steps. The rest are simply there or not: `accessory` names the
 * step and hands back a function, which is called only if the step is done. Everything is placed
 * in the car's coordinates, and what exists on both sides is modelled at +x and doubled by
 * `paired`.
 */
#include "car/parts.h"
#include "items/items.h"

// What is fitted into the cabin and the trunk, and the old parts that make way for it.
namespace painter::car {
namespace {

using story::Item;

constexpr Vec3 pedalPlace{0.42, 0.33, 0.56}, leverPlace{0, consoleTop + 0.005, 0.04};
constexpr Vec3 tabletFoot{-0.37, 0.615, 0.4};
// Both units stand 0.15 above the trunk's floor, which is the height of the box that `racked` puts
// under them. The two numbers must change together.
constexpr Vec3 playerPlace{0.36, trunkFloor + 0.15, -2.0}, ampPlace{-0.3, trunkFloor + 0.15, -2.0};

// The cabin's equipment looks back at the driver.
Part facingBack(Item item) {
    // The turn comes first, so a `tilt` chained by the caller acts on the item as it already
    // stands in the car. Tilting before the turn would lean it the other way.
    return itemModel(item).turn(180);
}

Model oldSeat(const Build& build) {
    const Material hide = material::leather(0x8a6a48).dirty(build.prime ? 0 : 0.8);
    Model back;
    // Five pads, 0.1 wide, with centres from -0.2 to 0.2, make a back 0.5 wide. The seat below
    // uses the same columns, so their seams meet.
    back.addRow(box({0.1, 0.56, 0.12}, hide, 0.04).at(-0.2, 0, 0), 5, {0.1, 0, 0});
    Model chair;
    chair.addRow(box({0.1, 0.15, 0.52}, hide, 0.04).at(-0.2, 0, 0), 5, {0.1, 0, 0});
    if (!build.prime) {
        back.add(ellipsoid({0.09, 0.06, 0.02}, material::matte(palette::mustard))).at(0.08, 0.42, 0.052);
        chair.add(helix(0.03, 0.1, 4, 0.004, material::steel(0.5))).roll(12).at(-0.05, 0.13, 0.05);
    }
    chair.add(back).tilt(-14).at(0, 0.1, -0.25);
    return chair;
}

// Old seats have no flag for their removal: they vanish once the car is ready for paint. New seats
// are checked first and so show in any phase. Scaling comes before `at`, otherwise the seats'
// position would shrink too.
Model seats(const Build& build) {
    const Vec3 foot{seat.x, 0.3, seat.z};
    if (build.has(Flag::installedSeats)) {
        return paired(racingSeat().scale(0.94).at(foot));
    }
    return build.has(Flag::phaseReadyForPaint) ? Model() : paired(oldSeat(build).at(foot));
}

Model oldSteeringWheel() {
    const Material ivory = material::paint(0xd9cba4, 0.12, 0.7);
    Model wheel;
    wheel.add(torus(0.18, 0.012, ivory)).tilt(90);
    wheel.addPair(beam({0, 0, -0.03}, {0.176, -0.04, 0}, 0.012, 0.034, ivory));
    wheel.add(torus(0.11, 0.005, material::steel(0.4), 180)).tilt(90);
    wheel.add(cylinder(0.042, 0.05, material::steel(0.4), 0.012)).tilt(90).at(0, 0, -0.04);
    // The tape is a 26 degree piece of the same ring as the rim, but thicker (0.016 against
    // 0.012), so that it wraps around the ivory instead of hiding in it.
    wheel.add(torus(0.18, 0.016, material::cloth(palette::slate), 26)).tilt(90).roll(140);
    return wheel;
}

// A removed wheel leaves `rim` empty, and the empty model passes through the same placement. The
// item is centred first, so that it tilts about its middle, as the old wheel does.
Model wheel(const Build& build) {
    Model rim;
    if (build.has(Flag::installedWheel)) {
        rim = itemModel(Item::steeringWheel).centred();
    } else if (!build.has(Flag::removedWheel)) {
        rim = oldSteeringWheel();
    }
    return rim.tilt(-20).turn(180).at(steeringWheel);
}

Model pedals(const Build& build) {
    if (build.has(Flag::installedPedals)) {
        Model set;
        set.add(facingBack(Item::pedalsRacing)).tilt(14);
        set.addPair(block({0.147, 0.25, 0.04}, {0.158, 0.4, 0.1}, satinBlack()));
        return set.at(pedalPlace);
    }
    const Material steel = material::steel(0.55);
    Model arms;
    // These upper arms, at x = -0.11, 0 and 0.11, remain as stumps when the old pedals are gone.
    // The lower arms begin at 0.21, slightly above the stumps' end at 0.2, so no gap shows between
    // them.
    arms.addRow(beam({-0.11, 0.34, 0.06}, {-0.11, 0.2, 0.05}, 0.02, 0.025, steel), 3, {0.11, 0, 0});
    if (!build.has(Flag::removedPedals)) {
        Model pad;
        pad.add(box({0.08, 0.065, 0.02}, material::rubber(0x4c4640).dirty(0.8), 0.008));
        pad.addRow(box({0.07, 0.006, 0.026}, material::paint(palette::rust)).at(0, 0.01, 0), 4, {0, 0.013, 0});
        arms.addRow(beam({-0.11, 0.21, 0.05}, {-0.11, 0.05, 0.01}, 0.014, 0.02, steel), 3, {0.11, 0, 0});
        arms.addRow(pad.tilt(20).at(0, 0.02, -0.02), 2, {0.11, 0, 0});
        // The same pad serves for the third pedal, made narrower (0.65) and twice as tall. It is
        // left out of the row above, which covers only x = 0 and 0.11.
        arms.add(pad).scale(0.65, 2, 1).tilt(20).at(-0.11, -0.02, -0.03);
    }
    return arms.at(pedalPlace);
}

// The old lever has no removal step, so it stays until the new one replaces it.
Model gearLever(const Build& build) {
    if (build.has(Flag::installedGearShift)) {
        return facingBack(Item::shifterSkull).scale(0.7).at(leverPlace);
    }
    Model lever;
    lever.add(cone(0.045, 0.012, 0.05, material::rubber()));
    lever.add(rod({}, {0, 0.13, -0.02}, 0.007, material::steel(0.4)));
    lever.add(sphere(0.02, satinBlack())).at(0, 0.135, -0.02);
    return lever.at(leverPlace);
}

Model tablet(const Build& build) {
    Model whole;
    if (build.has(Flag::installedMount)) {
        whole.add(facingBack(Item::tabletMount)).at(tabletFoot);
        whole.add(box({0.13, 0.008, 0.16}, material::steel(0))).at(tabletFoot + Vec3{0, -0.008, 0.02});
        whole.add(box({0.13, 0.06, 0.008}, material::steel(0))).at(tabletFoot + Vec3{0, 0, 0.096});
    }
    if (build.has(Flag::installedTablet)) {
        // Tilted before it is turned, unlike the items from `facingBack`, so the sign of the tilt
        // has the opposite effect here. The offset counts from the mount's foot, so both move
        // together.
        whole.add(itemModel(Item::tablet).centred()).tilt(-8).turn(180).at(tabletFoot + Vec3{0, 0.178, -0.075});
    }
    return whole;
}

Model wiring() {
    Model leads;
    double offset = 0;
    // Each colour is moved by a further 0.022: 0, 0.022, 0.044. The lead between player and amp
    // runs mainly along x and is therefore shifted along z. The speaker leads are shifted along x
    // before they are doubled, so both sides move away from the middle alike.
    for (const Colour colour : {palette::red, palette::blue, palette::yellow}) {
        const Material sheath = material::plastic(colour).dirty(0);
        const Vec3 shift{0, 0, offset};
        leads
            .add(tube({playerPlace + Vec3{-0.1, 0.03, 0},
                       {0.16, 0.83, -2.03},
                       {0.02, 0.76, -1.98},
                       ampPlace + Vec3{0.18, 0.03, 0}},
                      0.008, sheath))
            .at(shift);
        leads.addPair(
            tube({{0.46, 0.77, -2}, {0.62, 0.8, -1.95}, {0.62, 0.84, -1.72}, {0.4, 0.9, -1.52}, {0.1, 0.8, -1.5}},
                 0.008, sheath)
                .at(offset, 0, 0));
        offset += 0.022;
    }
    return leads;
}

// On a wedge, so that it shows over the trunk's sill.
Model racked(Item item, Vec3 place) {
    const Model unit = itemModel(item);
    Model rack;
    rack.add(facingBack(item)).tilt(-16).at(place);
    // The support is 80% of the unit's width, to stay hidden behind its edges. The width is
    // measured on the unturned item, which is fine because a half turn does not change it. Its top
    // is at `place`, where the unit stands.
    rack.add(box({unit.bounds().size().x * 0.8, 0.15, 0.12}, satinBlack())).at(place - Vec3{0, 0.15, 0});
    return rack;
}

// What is either there or not, and the step that fits it.
std::pair<Flag, std::function<Model()>> accessory(CarPart part) {
    switch (part) {
    case CarPart::NitrousSwitch:
        return {Flag::installedNOSController,
                [] { return facingBack(Item::nosSwitch).tilt(36).at(0, consoleTop + 0.05, 0.26); }};
    case CarPart::Gauges:
        return {Flag::installedGauges, [] { return facingBack(Item::gauges).scale(0.9).at(0, dashTop - 0.004, 0.45); }};
    case CarPart::Gps:
        return {Flag::installedGPS, [] { return facingBack(Item::gps).turn(-14).at(-0.28, dashTop - 0.004, 0.46); }};
    case CarPart::Radio: return {Flag::installedRadio, [] { return facingBack(Item::cbRadio).at(0.03, 0.568, 0.42); }};
    case CarPart::DashComputer:
        return {Flag::installedDashComputer,
                [] { return facingBack(Item::dashTouchscreen).scale(1.15).at(0, 0.725, 0.44); }};
    case CarPart::Scanner:
        return {Flag::installedScanner, [] {
                    return facingBack(Item::policeScannerRed).scale(0.85).turn(-22).at(-0.5, dashTop - 0.004, 0.45);
                }};
    case CarPart::SideSpeakers:
        return {Flag::installedSpeakersSide,
                [] { return paired(doorSpeaker().turn(180).at(0.665, 0.785, dashFace - 0.035)); }};
    case CarPart::RearSpeakers:
        return {Flag::installedSpeakersRear, [] {
                    return paired(shelfSpeaker().scale(1.15).tilt(-58).at(shelfSpeakerPlace + Vec3{0, 0.045, 0}));
                }};
    case CarPart::DomeLight:
        return {Flag::installedDomeLight, [] { return itemModel(Item::lightDome).roll(180).at(domeLightPlace); }};
    case CarPart::MusicPlayer: return {Flag::installedMp3Player, [] { return racked(Item::carComputer, playerPlace); }};
    case CarPart::Amp: return {Flag::installedAmp, [] { return racked(Item::amp, ampPlace); }};
    case CarPart::Wiring: return {Flag::installedWiring, wiring};
    // The subwoofers are the default, so any `CarPart` without a case here would be drawn as
    // subwoofers. A new part needs its own case, here or in `equipment`.
    default:
        return {Flag::installedSubWoofers,
                [] { return facingBack(Item::speakersSub).tilt(12).at(0, trunkFloor + 0.01, -1.72); }};
    }
}

} // namespace

Model equipment(const Build& build, CarPart part) {
    switch (part) {
    case CarPart::Seats: return seats(build);
    case CarPart::SteeringWheel: return wheel(build);
    case CarPart::Pedals: return pedals(build);
    case CarPart::GearLever: return gearLever(build);
    case CarPart::Tablet: return tablet(build);
    // This has to stay the last label: the names declared here have no braces around them, and C++
    // does not allow a jump to a later case past their initialisation.
    default: const auto [step, make] = accessory(part); return build.has(step) ? make() : Model();
    }
}

} // namespace painter::car
