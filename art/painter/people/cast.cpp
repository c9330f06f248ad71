/*
 * Dresses the characters and poses them. The public functions put together an Appearance of face,
 * hair, clothes and trimmings and hand it to `figure` with a pose and a mood; the armchair and
 * hammock scenes then add furniture around the result. The looks of wren, odo, gran and youngGran
 * are function statics, built on the first call and shared by later ones, so they must not depend
 * on the arguments. Spectators get their look from a seed instead, and a crowd draws on a fixed
 * troupe of them.
 */
#include "people/cast.h"

#include "model/kit.h"
#include "people/wardrobe.h"
#include "props/seating.h"

namespace painter {
namespace {

using namespace wardrobe;

constexpr Colour copperHair = 0xb9481c;
constexpr Colour whiteHair = 0xe9e6df;
constexpr Colour racingRed = 0xd22f24;
constexpr Features odoFeatures{.skin = 0xeaa983,
                               .iris = 0x4f86b5,
                               .brows = 0xf4f2ec,
                               .eyeSize = 0.72,
                               .browWeight = 2.6,
                               .noseSize = 2.1,
                               .wrinkles = true};

// The parts must already share one frame, since nothing is moved here.
Model together(std::initializer_list<Model> parts) {
    Model whole;
    for (const Model& part : parts) {
        whole.add(part);
    }
    return whole;
}

// One generator supplies the whole look, in the order written; braces evaluate their members from
// first to last. Adding, dropping or moving a draw therefore changes every later choice for the
// same seed, and with it the familiar faces of a crowd.
Appearance spectatorLook(int seed) {
    Random random(seed);
    const Colour skin = random.pick<Colour>({0xf3b98f, 0xe2a67e, 0xc58655, 0x96603c, 0x70452c});
    // A value listed twice takes two of the five places, which makes dark hair commoner. The
    // haircuts below are weighted the same way.
    const Colour hairColour = random.pick<Colour>({0x2a1d18, 0x2a1d18, 0x5c3a20, 0xd9ac55, 0xb0aca6});
    const Haircut cut = random.pick({Haircut::Short, Haircut::Short, Haircut::Bob, Haircut::Bun, Haircut::Ponytail});
    const Colour top = random.colour();
    Appearance look{
        .features = {.skin = skin,
                     .iris = 0x6b4424,
                     .brows = hairColour.darker(),
                     .eyeSize = 0.85,
                     .noseSize = 1.3,
                     .lashes = cut != Haircut::Short},
        .hair = hair(cut, hairColour),
        .shirt = random.chance(0.3) ? material::plaid(top, top.darker(0.5)).sized(0.6) : material::cloth(top),
        .trousers = material::cloth(random.pick({palette::navy, palette::slate, palette::tan, palette::blue})),
        .girth = random.range(0, 0.7),
        .rolledSleeves = random.chance(0.5)};
    // The haircut is tested first, so the other cuts use up no draw here.
    if (cut == Haircut::Short && random.chance(0.4)) {
        look.hair.add(beard(hairColour, 0.02));
    }
    // Buns and ponytails get no hat. A beard and a hat may both be added to short hair.
    if (cut != Haircut::Bun && cut != Haircut::Ponytail && random.chance(0.6)) {
        const Colour colour = random.colour();
        look.hair.add(random.chance(0.5) ? peakedCap(colour).scale(1.08) : strawHat(colour).scale(1.05));
    }
    return look;
}

// Shows one person in several moods, each cut at a height of 1.05. A function pointer carries no
// default arguments, so the pose is passed explicitly. The step is added before use: three moods
// stand at x = 0.52, 1.04 and 1.56.
Model portraits(Model (*person)(const Pose&, Mood), std::initializer_list<Mood> moods) {
    Model row;
    double x = 0;
    for (const Mood mood : moods) {
        row.add(carved(
                    person({}, mood), [](Vec3 point) { return point.y - 1.05; }, 1))
            .at(x += 0.52, 0, 0);
    }
    return row.grounded();
}

// Four poses stand at x = 0.95, 1.9, 2.85 and 3.8, so the row is not centred on the origin.
Model lineUp(std::initializer_list<Pose> poses) {
    Model row;
    double x = 0;
    for (const Pose& pose : poses) {
        row.add(wren(pose, Mood::Pleased)).turn(20).at(x += 0.95, 0, 0);
    }
    return row.grounded();
}

constexpr Angle faceOn{12, 6};
// The lambdas put off the building of a model until they are called, and they let the default
// poses and moods apply.
const Models models{
    {"people/wren", [] { return wren(); }, faceOn},
    {"people/odo", [] { return odo(pose::waving(), Mood::Pleased); }, faceOn},
    {"people/odo-armchair", [] { return odoInArmchair(); }},
    {"people/odo-hammock", [] { return odoInHammock(); }},
    {"people/odo-young", [] { return youngOdo(); }, faceOn},
    {"people/gran", [] { return gran(pose::holding()); }, faceOn},
    {"people/gran-young", [] { return youngGran(pose::cheering(), Mood::Delighted); }, faceOn},
    {"people/crowd", [] { return crowd(3); }, faceOn},
    {"people/faces-wren",
     [] {
         return portraits(wren, {Mood::Pleased, Mood::Puzzled, Mood::Determined});
     },
     faceOn},
    {"people/faces-odo",
     [] {
         return portraits(odo, {Mood::Asleep, Mood::OneEyeOpen, Mood::Startled});
     },
     faceOn},
    {"people/poses-standing",
     [] {
         return lineUp({pose::walking(), pose::pointing(), pose::pondering(), pose::brandishing()});
     },
     faceOn},
    {"people/poses-low",
     [] {
         return lineUp({pose::kneeling(), pose::sitting(), pose::driving(), pose::startled()});
     },
     faceOn},
};

} // namespace

Model wren(const Pose& pose, Mood mood) {
    // Declared before the look because both the trousers and the bib use it, so that they match as
    // one pair of dungarees.
    static const Material denim = material::cloth(0x2f6f9f);
    static const Appearance look{.features = {.lashes = true, .freckles = true, .smudge = true},
                                 .hair = together({hair(Haircut::Ponytail, copperHair), goggles()}),
                                 .shirt = material::cloth(0xf0e6cf),
                                 .trousers = denim,
                                 .rolledSleeves = true,
                                 .trimmings = together({bib(denim), neckerchief(0xf5bd1f)})};
    return figure(look, pose, mood);
}

Model odo(const Pose& pose, Mood mood) {
    // The first argument of `braces` repeats the girth. Change the two together, here and wherever
    // `racingTrim` or `cardiganFront` is given a girth.
    static const Appearance look{
        .features = odoFeatures,
        .hair = together({hair(Haircut::Fringe, whiteHair), beard(whiteHair, 0.13), peakedCap(0x4c7a45)}),
        .shirt = material::plaid(0xb53a2c, 0x4a1f1c).sized(0.6),
        .trousers = material::cloth(0x6a5a3c),
        .boots = 0x45301f,
        .girth = 1,
        .rolledSleeves = true,
        .trimmings = braces(1, palette::mustard)};
    return figure(look, pose, mood);
}

Model odoInArmchair(Mood mood) {
    // The seated pose and the shift forward are fitted to this armchair; a change to the chair may
    // need new numbers here.
    return together({armchair(), odo(pose::dozing(0.43), mood).at(0, 0, 0.13)});
}

Model odoInHammock(Mood mood) {
    // A copy of the lying pose, so that the glance can be changed. The quarter turn lays him along
    // x, and the glance brings his face round to the front.
    Pose sprawl = pose::lying();
    sprawl.glance = -40;
    return together({hammock(), odo(sprawl, mood).turn(90).at(0.05, 0.6, 0)});
}

Model youngOdo(const Pose& pose, Mood mood) {
    constexpr Colour brownHair = 0x5c3a20;
    // Starts from the old man's features, so eyes, skin and nose stay recognisable, and then
    // overrides the brows and wrinkles below. That is why this look is a local copy and not a
    // shared static.
    Appearance look{
        .features = odoFeatures,
        .hair = together({hair(Haircut::Short, brownHair), beard(brownHair, 0.015), peakedCap(0x4c7a45).scale(1.08)}),
        .shirt = material::cloth(palette::blue),
        .trousers = material::cloth(palette::blue),
        .girth = 0.3,
        .trimmings = racingTrim(0.3, palette::yellow, "2")};
    look.features.brows = brownHair;
    look.features.wrinkles = false;
    return figure(look, pose, mood);
}

Model gran(const Pose& pose, Mood mood) {
    static const Appearance look{
        .features =
            {.skin = 0xf0b294, .brows = 0x9a948c, .eyeSize = 0.85, .noseSize = 1.25, .lashes = true, .wrinkles = true},
        .hair = together({hair(Haircut::Bun, whiteHair), spectacles()}),
        .shirt = material::cloth(0x7d4f9e),
        .trousers = material::cloth(palette::slate),
        .boots = palette::maroon,
        .girth = 0.35,
        .trimmings = together({cardiganFront(0.35, palette::cream), scarf(racingRed)})};
    return figure(look, pose, mood);
}

Model youngGran(const Pose& pose, Mood mood) {
    static const Appearance look{.features = {.eyeSize = 0.92, .noseSize = 1.1, .lashes = true, .freckles = true},
                                 .hair = together({hair(Haircut::Bob, copperHair), helmet(racingRed, palette::white)}),
                                 .shirt = material::cloth(palette::cream),
                                 .trousers = material::cloth(palette::cream),
                                 .boots = palette::maroon,
                                 .trimmings = together({racingTrim(0, racingRed, "7"), scarf(racingRed)})};
    return figure(look, pose, mood);
}

Model spectator(int seed, const Pose& pose, Mood mood) {
    return figure(spectatorLook(seed), pose, mood);
}

Model spectator(int seed) {
    // The look is drawn from the plain seed. Scrambling it here keeps the stance from following
    // the same run of numbers, which would tie poses to skin colours.
    Random random(scrambled(seed));
    // The stance is drawn in a statement of its own, so it surely comes before the mood.
    const Pose stance = random.pick({pose::cheering(), pose::cheering(), pose::waving(), pose::pointing(),
                                     pose::handsOnHips(), pose::brandishing({-0.3, 1.6, 0.15})});
    return spectator(seed, stance, random.pick({Mood::Pleased, Mood::Delighted, Mood::Delighted, Mood::Startled}));
}

// Places copies of 17 people who are built on the first call and kept, so a large crowd costs no
// more figures to build than a small one. The seed affects who comes first and how they stand, but
// not who the 17 are.
Model crowd(double width, int rows, int seed) {
    constexpr double elbowRoom = 0.72;
    static const auto regulars = [] {
        std::array<Model, 17> people;
        std::ranges::generate(people, [next = 0]() mutable { return spectator(next++); });
        return people;
    }();
    Random random(seed);
    // Runs on from row to row, so nobody returns until the other 16 have been placed.
    std::size_t next = random.seed();
    Model crowd;
    for (int row = 0; row < rows; ++row) {
        // Odd rows start half a step further in and look through the gaps of the row in front. For
        // a width of 3, row 0 stands at -1.14, -0.42, 0.3 and 1.02, and row 1 at -0.78, -0.06,
        // 0.66 and 1.38.
        for (double x = -width / 2 + elbowRoom * (row % 2 ? 1 : 0.5); x < width / 2; x += elbowRoom) {
            const Vec3 place = Vec3{x, 0, -0.8 * row} + random.within({0.1, 0, 0.15});
            // Rows further back are a little taller, so that heads show: row 1 ranges from 0.96 to
            // 1.1.
            const double height = random.range(0.92, 1.06) + 0.04 * row;
            crowd.add(regulars[next++ % regulars.size()]).scale(height).turn(random.spread(20)).at(place);
        }
    }
    return crowd;
}

} // namespace painter
