/*
 * Builds the old straight six, the V8 with its add-on parts, a sling, a stand and an engine mount.
 * The pieces are laid out in centimetres with the sump at y = 0 and the pulleys towards +z; the
 * functions at the end scale to metres with `inMetres`. The V8 depends on a `GameState`: `v8`
 * starts from a cached bare engine and adds the cached parts whose flags are set. Its parts meet
 * only because their coordinates agree, through the shared constants below or through repeated
 * numbers.
 */
#include "items/engine.h"

#include "items/engine_parts.h"
#include "items/rigging.h"
#include "story/game_state.h"

namespace painter::item {
namespace {

using story::Flag;

constexpr double crankHeight = 19;
constexpr double beltPlane = 31;
// The z of the four cylinders in a bank, 13 apart and centred on -3, the middle of the bank's
// block. Covers, headers, runners and plug leads all loop over these.
constexpr std::array cylinders{-22.5, -9.5, 3.5, 16.5};
// Listed round the loop: crankshaft, right, top, left. `slackBelt` replaces the first entry, so
// the crankshaft must stay there. The vector has to be defined above the tables at the end, as
// objects in one file are initialised in order.
const std::vector<Pulley> pulleys{{{0, crankHeight}, 7}, {{21, 29}, 4}, {{0, 37}, 5}, {{-22, 30}, 3.6}};

/// Leans what was built upright on the crankshaft over to the right bank.
Model onRightBank(const Model& model) {
    // Heights in the model count from the crankshaft, so the lean comes before the lift. A point
    // 42.5 up ends near x = 30, y = 49.
    return model.roll(-45).at(0, crankHeight, 0);
}

// One bank, modelled upright and leaned over at the end; `bareV8` adds the other side with
// `addPair`.
Model cylinderBank() {
    Model bank;
    bank.add(block({-8, 4, -31}, {8, 24, 25}, lacquer(tangerine), 1));
    bank.add(block({-9, 24, -31.5}, {9, 31, 25.5}, alloy(), 0.8));
    bank.add(block({-7.8, 30, -30}, {7.8, 37.5, 24}, lacquer(coal), 2.4));
    for (const double x : {-4.8, -3.0, 3.0, 4.8}) {
        bank.add(block({x - 0.4, 37, -27}, {x + 0.4, 38.2, 21}, chrome(), 0.2));
    }
    for (const double z : cylinders) {
        bank.add(pipe(1.7, 0.6, 1, chrome())).at(0, 37.4, z);
        bank.addPair(bolt(0.8).tilt(-90).at(8.2, 31, z + 5));
    }
    bank.add(fourBolts({12, 3.5}, 0.8)).at(0, 27.5, 25.5);
    bank.add(lettering("V8", 3.4, amber)).at(0, 34, 24);
    return onRightBank(bank);
}

Model exhaustHeader() {
    Model header;
    for (const double z : cylinders) {
        // Cylinders further forward get a lower pipe, from about 17.1 at the back to 12 at the
        // front, so the pipes run one below another before they all end at {30, 13, -34} in the
        // collector.
        const double drop = 17 - (z + 22) * 0.13;
        header.add(tube({{24, 33, z}, {32, 28, z - 1}, {34, drop + 4, z - 7}, {30, 13, -34}}, 2.1, chrome()));
    }
    header.add(turnedOnZ({{0, -40}, {3, -40}, {3, -42}, {4, -42}, {4, -38}, {5, -32}, {0, -30}}, metal(0xb59a78)))
        .at(30, 13, 0);
    return header;
}

Model alternator(const Material& body) {
    Model alternator;
    // The body reaches from -13 to -3, leaving the origin in front of it for the pulley. Callers
    // therefore place the alternator at its pulley's centre, close to the belt's plane.
    alternator.add(drum(6, 10, body)).at(0, 0, -13);
    alternator.addRing(slab({1, 1, 5}, metal(copper)).at(0, 5.7, -8), 14, {0, 0, 1});
    return alternator;
}

Model frontDrive() {
    Model drive;
    drive.add(plate({{-9, 11}, {9, 11}, {12, 26}, {7, 43}, {-7, 43}, {-12, 26}}, 3, 4, alloy())).at(0, 0, 26);
    drive.add(fourBolts({17, 9}, 0.8)).at(0, 27, 28);
    // The brackets and the alternator repeat the centres of the left and right pulleys as plain
    // numbers; moving a pulley means moving them too.
    drive.add(beam({-22, 30, 27}, {-8, 26, 27}, 1.5, 4, lacquer(coal)));
    drive.add(beam({21, 29, 27}, {8, 26, 27}, 1.5, 4, lacquer(coal)));
    drive.add(alternator(alloy())).at(-22, 30, beltPlane + 1);
    for (const Pulley& pulley : pulleys) {
        drive.add(pulleyWheel(pulley.radius, metal(amber))).at(pulley.centre.x, pulley.centre.y, beltPlane);
    }
    return drive;
}

Model intakeManifold() {
    Model manifold;
    manifold.add(block({-10, 32, -25}, {10, 47, 24}, alloy(), 1.5));
    for (const double z : cylinders) {
        manifold.addPair(tube({{6, 44.5, z}, {11, 45, z}, {15, 42, z}}, 2.4, alloy()));
    }
    manifold.addRow(lathe({{0, 47.5}, {3, 47.5}, {3, 52}, {4.4, 54}, {4.8, 53.6}, {3.6, 51.6}, {3.6, 47}}, metal(brass))
                        .at(0, 0, -11),
                    3, {0, 0, 11});
    manifold.add(cylinder(2, 10, alloy())).at(0, 40, -29);
    // The cap spans y = 49 to 54, and the leads from `plugLeads` end inside it at {2, 53, -29}.
    manifold.add(cylinder(4.2, 5, plastic(scarlet), 1)).at(0, 49, -29);
    return manifold;
}

Model bareV8() {
    Model engine;
    engine.add(block({-11, 0, -29}, {11, 11, 20}, metal(brass), 2.5));
    engine.add(block({-14, 10, -32}, {14, 30, 25}, lacquer(tangerine), 1.5));
    engine.add(turnedOnZ({{0, -42}, {11, -42}, {17, -34}, {17, -31}, {0, -31}}, alloy())).at(0, 21, 0);
    engine.add(drum(4.2, 11, lacquer(white))).turn(60).at(11, 12, 13);
    engine.addPair(cylinderBank());
    engine.addPair(exhaustHeader());
    engine.add(frontDrive());
    engine.add(intakeManifold());
    return engine;
}

Model slackBelt() {
    const Material perished = rubber(0x54402f).dirty(0.8);
    std::vector<Pulley> slack = pulleys;
    // The belt is wrapped round an imagined wheel, lower and larger than the real one. Its bottom
    // hangs at 13 - 8 = 5 rather than 19 - 7 = 12, which shows as slack. Only this copy changes;
    // the drawn pulleys stay put.
    slack.front() = {{1, 13}, 8};
    Model belt;
    belt.add(beltAround(slack, 2.6, perished));
    for (const double x : {-4.0, 1.0, 7.0}) {
        belt.add(taperedTube({{x, 6, 0}, {x + 2, 3, 1}, {x + 1, 0.5, 2}}, 0.5, 0.15, matte(tan)));
    }
    return belt.at(0, 0, beltPlane);
}

Model plugLeads() {
    Model leads;
    for (const double z : cylinders) {
        // Grows from about 0.04 at the back to 2.8 at the front, so the leads lie beside and above
        // each other on their shared way back.
        const double lift = (z + 23) * 0.07;
        leads.add(onRightBank(cylinder(1.3, 4.5, plastic(scarlet), 0.5).at(0, 38, z)));
        // The first point is the top of the plug's boot after `onRightBank`: 38 + 4.5 = 42.5 up
        // the bank comes to about {30, 49}. It is written out by hand, so a change to the bank's
        // angle must be repeated here.
        const Path course{
            {29.5, 48.5, z}, {30, 51, z - 2}, {25 + lift, 52 + lift, -29}, {13, 52 + lift, -32}, {2, 53, -29}};
        leads.add(tube(course, 0.6, plastic(amber)));
    }
    Model both;
    both.addPair(leads);
    return both;
}

Model fittedTurbos() {
    Model turbos;
    turbos.addPair(turboIntake().at(27, 54, 13));
    turbos.addPair(tube({{20, 58.6, 13}, {16, 57, 15}, {13, 51, 20}, {7, 45, 21}}, 2.3, chrome()));
    return turbos;
}

Model fittedTurboCooler() {
    Model cooler;
    cooler.add(turboCooler()).at(0, 18, 53);
    // These pipes end at {28, 50, 12}, beside the turbos placed by `fittedTurbos`.
    cooler.addPair(bentTube({{34.5, 31, 53}, {34.5, 40, 53}, {34.5, 40, 28}, {28, 50, 12}}, 2.6, 6, chrome()));
    return cooler;
}

Model fittedSensor() {
    Model sensor;
    sensor.add(airFlowSensor()).at(17, 55, 44);
    // Starts on the straight stretch of the cooler's right pipe, at x = 34.5, y = 40, and ends at
    // the front of the manifold. The sensor sits on its level run at y = 55.
    sensor.add(bentTube({{34.5, 40, 44}, {34.5, 55, 44}, {7, 55, 44}, {7, 45, 24}}, 2.6, 5, plastic(azure)));
    return sensor;
}

Model fittedBlower() {
    Model drive;
    drive.add(blower()).at(0, 47, 4);
    // Shares its centre with the engine's top pulley but sits 4 ahead of `beltPlane`, so the
    // blower's belt runs in front of the main one.
    drive.add(pulleyWheel(4, chrome())).at(0, 37, 35);
    drive.add(beltAround({{{0, 37}, 4}, {{0, 55}, 5}}, 3.2, rubber())).at(0, 0, 35);
    return drive;
}

Model fittedRails() {
    Model rails;
    // The scaling thickens the rail but keeps its length along z, the direction in which the
    // cylinders are spaced.
    rails.addPair(fuelRail().scale(1.25, 1.25, 1).roll(-12).at(17, 56.5, -9));
    return rails;
}

// Ties a part to the flag that shows it and the item whose key names it in the finished engine.
struct Fitting {
    Flag flag;
    Item item;
    Model model;
};

// The models are built on the first call and reused, so each call only checks flags and assembles.
// The two belts hang on separate flags: the old one shows until `removedBelt` is set, the new one
// once `installedBelt` is. Part models must be given in engine coordinates, as they are added
// without further placing.
Model v8(const story::GameState& state) {
    static const Model bare = bareV8();
    static const Model oldBelt = slackBelt();
    static const std::vector<Fitting> fittings{
        {Flag::installedBelt, Item::engineBelt, beltAround(pulleys, 3, newBeltRubber()).at(0, 0, beltPlane)},
        {Flag::installedRadiatorPipe, Item::radiatorPipe, radiatorPipe().at(-1, 44.5, 27)},
        {Flag::installedRadiator, Item::radiator, radiator().at(0, 30, 45)},
        {Flag::installedOilCooler, Item::oilCooler, oilCooler().at(-8, 37, 51)},
        {Flag::installedTurboIntakes, Item::turboIntakes, fittedTurbos()},
        {Flag::installedTurboCooler, Item::engineCooler, fittedTurboCooler()},
        {Flag::installedMAF, Item::massAirFlowSensor, fittedSensor()},
        {Flag::installedBlower, Item::engineBlower, fittedBlower()},
        {Flag::installedSparkPlugs, Item::sparkPlugs, plugLeads()},
        {Flag::installedFuelInjectors, Item::fuelInjectors8, fittedRails()}};
    Model engine;
    engine.add(bare);
    if (!state.get(Flag::removedBelt)) {
        engine.add(oldBelt);
    }
    for (const Fitting& fitting : fittings) {
        if (state.get(fitting.flag)) {
            // The name goes on the part as added to this engine, since the cached fittings are
            // const. Other code can then find a part by its item's key; the bare engine and the
            // old belt get no name.
            engine.add(fitting.model).named(std::string(story::info(fitting.item).key));
        }
    }
    return engine;
}

Model straightSix() {
    const Material casting = material::paint(teal.faded(), 0.62, 0.7).sized(0.4);
    const Material tin = material::paint(red.faded(), 0.55, 0.6).sized(0.4);
    const Material corroded = material::rust().sized(0.4);
    Model engine;
    engine.add(block({-11, 0, -28}, {11, 12, 22}, material::iron(0.5), 3));
    engine.add(block({-15, 11, -32}, {15, 27, 30}, casting, 2));
    engine.add(block({-11, 26, -32}, {11, 48, 30}, casting, 1.5));
    engine.add(block({-9, 47, -30}, {9, 57, 28}, tin, 3.5));
    engine.add(cylinder(3, 3, material::steel(0.5), 0.8)).at(0, 56.5, 19);
    engine.add(turnedOnZ({{0, -42}, {11, -42}, {18, -33}, {0, -31}}, material::iron(0.5))).at(0, 21, 0);
    // Six stubs from z = -25 to 23 end at x = 20, y = 33, the line along which the collecting pipe
    // below runs.
    engine.addRow(tube({{10, 42, -25}, {18, 41, -25}, {20, 33, -25}}, 2.2, corroded), 6, {0, 0, 9.6});
    engine.add(bentTube({{20, 33, 25}, {20, 33, -31}, {22, 14, -38}}, 3, 7, corroded));
    engine.add(block({-20, 40, -20}, {-10, 46, 18}, material::iron(0.4), 2));
    engine.add(cylinder(4, 14, metal(brass).dirty(0.9))).at(-14, 45, -3);
    engine.add(cylinder(14, 6.5, material::paint(charcoal, 0.5).sized(0.4), 2)).roll(5).at(-12, 59, -3);
    engine.add(cylinder(4, 7, plastic(brown), 1)).at(-17, 31, 21);
    for (int lead = 0; lead < 4; ++lead) {
        engine.add(tube({{-17, 38, 21}, {-22, 42 - lead * 3, 14 - lead * 5}, {-11, 36, 9 - lead * 12}}, 0.5, rubber()));
    }
    // This engine has its own wheels and a belt plane at z = 34; it shares only `crankHeight` with
    // the V8. The alternator and the fan repeat the centres of the second and third wheel.
    const std::vector<Pulley> wheels{{{0, crankHeight}, 6}, {{19, 25}, 3}, {{0, 38}, 4.5}};
    for (const Pulley& wheel : wheels) {
        engine.add(pulleyWheel(wheel.radius, corroded)).at(wheel.centre.x, wheel.centre.y, 34);
    }
    engine.add(beltAround(wheels, 2, rubber())).at(0, 0, 34);
    engine.add(alternator(material::steel(0.5))).at(19, 25, 34);
    Model fan;
    fan.addRing(plate({{-2, 0}, {2, 0}, {5, 17}, {-4, 18}}, 2, 0.5, material::paint(mustard, 0.5).sized(0.3)).turn(20),
                4, {0, 0, 1});
    engine.add(fan).roll(25).at(0, 38, 39);
    engine.add(tube({{0, 48, 29}, {-4, 53, 35}, {-14, 50, 39}, {-19, 42, 39}}, 2.2, rubber()));
    return engine;
}

Model sling() {
    const Material steel = material::steel(0.3);
    // The public height is in metres and this model in centimetres, so 1.05 becomes 105. Using the
    // constant keeps the ring where the header promises it.
    const double top = engineSlingHeight * 100;
    Model sling;
    for (const double z : {-28.0, 26.0}) {
        const Vec3 lug{0, 55, z};
        const Vec3 ring{0, top - 1, 0};
        sling.add(chainAlong({lug, mix(lug, ring, 0.5), ring}, steel));
    }
    sling.add(hoop(4.5, 1, steel)).at(0, top, 0);
    return sling;
}

Model stand() {
    const Material paint = material::paint(yellow, 0.15).sized(0.5);
    const double top = engineStandHeight * 100;
    Model side;
    // Only the right side is built here; `addPair` below supplies the left.
    side.add(beam({36, 13, -55}, {36, 13, 52}, 6, 6, paint));
    // Wheels 3.5 wide starting at x = 34.2 are centred under the rail at 36, and their height
    // equals their radius, so they stand on the ground.
    side.addRow(drum(4.5, 3.5, rubber()).turn(90).at(34.2, 4.5, -49), 2, {0, 0, 95});
    side.addRow(box({5.5, 6, 5}, material::steel(), 1).at(36, 4, -49), 2, {0, 0, 95});
    side.addRow(beam({36, 14, -22}, {14, top + 10, -22}, 5, 5, paint), 2, {0, 0, 30});
    side.add(beam({0, top + 21, -46}, {12, top + 30, -41}, 3, 3, lacquer(coal)));
    Model stand;
    stand.addPair(side);
    stand.addRow(beam({-36, 13, -50}, {36, 13, -50}, 6, 6, paint), 2, {0, 0, 58});
    stand.add(block({-4, 13, -54}, {4, top + 26, -46}, paint, 0.6));
    // Both engines have the housing at their back centred on y = 21 and ending at z = -42. The
    // drum is at that height above the table and reaches z = -41, so it meets the housing.
    stand.add(drum(5, 14, lacquer(coal))).at(0, top + 21, -55);
    // The table's upper face is exactly at `top`, where an engine's sump rests.
    stand.add(block({-17, top - 3, -28}, {17, top, 16}, paint, 0.5));
    return stand;
}

Model engineMount() {
    Model mount;
    mount.add(box({19, 1.2, 10}, metal(brass), 0.4));
    mount.add(fourBolts({16, 6.5}, 0.9)).tilt(-90).at(0, 1.2, 0);
    const Outline cheek = rounded({{-4.6, 1}, {4.6, 1}, {3.4, 12}, {-3.4, 12}}, 2.4);
    mount.addPair(extrusion(cheek, 1, metal(brass), 0.2).turn(90).at(5, 0, 0));
    // The bush reaches 4.4 to each side, just short of the cheeks' inner faces at 4.5. The sleeve
    // on the next line starts at its radius of 4 and wraps its middle.
    mount.add(turnedOnX({{0, -4.4}, {4, -4.4}, {4, 4.4}, {0, 4.4}}, plastic(scarlet))).at(0, 8, 0);
    mount.add(turnedOnX({{4, -3}, {4.5, -3}, {4.5, 3}, {4, 3}}, alloy())).at(0, 8, 0);
    mount.addPair(bolt(1.8).turn(90).at(5.5, 8, 0));
    mount.add(block({-2.6, 11, -1.5}, {2.6, 15, 1.5}, alloy(), 0.3));
    mount.add(slab({13, 1, 8}, alloy())).at(0, 15.3, 0);
    mount.add(fourBolts({10, 5}, 0.8)).tilt(-90).at(0, 15.8, 0);
    return mount;
}

// Sets every flag, which includes `removedBelt`, so the old belt disappears as the new one
// appears.
story::GameState withEverythingFitted() {
    story::GameState state;
    for (const Flag flag : story::allFlags) {
        state.set(flag);
    }
    return state;
}

// `v8` needs a state, so a lambda passes a default one to fit the builder form used by the other
// entry.
const ItemModels items{exhibit(Item::engine, [] { return v8({}); }, {34, 22}),
                       exhibit(Item::engineBlockMount, engineMount, {30, 22})};
const Models models{{"engine/old", oldEngineInSling, {55, 15}},
                    {"engine/stand", engineStand},
                    {"engine/built", [] { return newEngine(withEverythingFitted()); }}};

} // namespace
} // namespace painter::item

namespace painter {

Model oldEngine() {
    // Scaling and anchoring are done once, with the result kept; callers get a copy.
    static const Model engine = item::inMetres(item::straightSix()).anchored();
    return engine;
}

Model oldEngineInSling() {
    Model hanging;
    hanging.add(oldEngine());
    // Both halves are already in metres when joined, so the result must not be scaled again.
    hanging.add(item::inMetres(item::sling()));
    return hanging;
}

Model newEngine(const story::GameState& state) {
    // Depends on `state`, so the assembled engine is put together and scaled anew on each call;
    // only its parts are cached, inside `v8`.
    return item::inMetres(item::v8(state));
}

Model engineStand() {
    return item::inMetres(item::stand());
}

} // namespace painter
