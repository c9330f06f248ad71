/*
 * Strews ground cover and raises a backdrop around whatever already stands on a stage. Places are
 * mostly reckoned in the picture, as a pixel or a share of its width, and the Site turns them into
 * points on the ground. The ground half scatters small things by random throws; the distance half
 * sets out rows of features, poles, a fence and a forest. Each half gathers its models in one
 * shared Model and hands that to the stage at its end. The Site is built together with the
 * Dresser, so the camera and all fixed things have to be in place by then.
 */
#include "settings/yard.h"

#include "props/overhead.h"
#include "props/plants.h"
#include "props/scrap.h"
#include "props/signs.h"
#include "props/trees.h"
#include "settings/backlot.h"
#include "settings/site.h"

#include <utility>

namespace painter {
namespace {

/// Dresses one stage. Each job has dice of its own, so that changing one rearranges no other.
class Dresser {
public:
    // The view's id and the yard's seed alone make up `seed_`, so a view is dressed alike each
    // time. Id 10 with seed 1 gives 1310 + 7919 = 9229.
    Dresser(Stage& stage, const Yard& yard)
        : stage_(stage), yard_(yard), site_(stage), seed_(stage.id() * 131 + yard.seed * 7919) {}

    void ground() {
        stage_.ground(groundMaterial(yard_.ground));
        wear();
        debris();
        weeds();
        if (yard_.dappled) {
            shade();
        }
        // Leaves an empty Model behind; without that, `distance` would add the whole ground
        // dressing a second time.
        stage_.add(std::exchange(dressing_, {}));
    }

    void distance() {
        if (yard_.backlot != Backlot::Nothing) {
            backlot();
            poles();
        }
        if (yard_.fence) {
            fence();
        }
        forest();
        stage_.add(std::exchange(dressing_, {}));
    }

private:
    using Sower = std::function<void(Vec3, Random&)>;

    bool paved() const { return yard_.ground == GroundKind::Asphalt || yard_.ground == GroundKind::Concrete; }
    bool wild() const { return yard_.ground == GroundKind::Grass || yard_.ground == GroundKind::ForestFloor; }

    void strew(double perSquareMetre, int most, const Sower&);
    void plant(const Model&, Vec3 point, double radius, double height);
    void wear();
    void debris();
    void weeds();
    void shade();
    void row(double depth, double gap, Feature (*make)(Backlot, Colour, int), double keptOpen);
    void backlot();
    void poles();
    void fence();
    void forest();

    Stage& stage_;
    const Yard& yard_;
    Site site_;
    int seed_;
    Model dressing_;
    // Centre and radius of each feature that `row` has placed. All rows share the list, so a later
    // row also keeps off the features of earlier ones.
    std::vector<std::pair<Vec3, double>> taken_;
};

// Evenly over the ground close by, and thinning out with distance so that the picture never holds more than `most`.
void Dresser::strew(double perSquareMetre, int most, const Sower& sow) {
    // The share of the picture that one throw stands for. At 1280 by 720 and `most` = 40 that is
    // 23040 pixels; where a pixel covers 0.0001 square metres, a density of 0.3 gives a chance of
    // about 0.69. Further off the product passes 1, and the number of throws becomes the limit.
    const double pixelsEach = static_cast<double>(wholeScreen.width()) * wholeScreen.height() / most;
    for (int attempt = 0; attempt < most; ++attempt) {
        // Each throw has its own dice, so a sower may draw more or fewer numbers without moving
        // the next throw. `most` is part of the seed: two calls with the same `most` would land on
        // the same pixels, so keep it different in each call.
        Random random(scrambled(seed_ + most) + attempt);
        // The margins let things whose middle lies just outside the picture still reach into it.
        const Vec2 pixel{random.range(-40, wholeScreen.right + 40), random.range(0, wholeScreen.bottom + 60)};
        const auto point = site_.under(pixel, yard_.boundary + stage_.camera().position().y);
        if (point && random.chance(perSquareMetre * site_.pixelArea(*point) * pixelsEach)) {
            sow(*point, random);
        }
    }
}

// Drops the model silently when there is no room. What waits in `dressing_` is not on the stage
// yet, so small things may overlap one another.
void Dresser::plant(const Model& model, Vec3 point, double radius, double height) {
    if (site_.hasRoom(point, radius, height)) {
        dressing_.add(model).at(point);
    }
}

void Dresser::wear() {
    if (yard_.wear <= 0) {
        return;
    }
    Random dice(seed_);
    if (!wild()) {
        for (const double depth : {6, 11, 18}) {
            // Far ruts may stray more from the camera's line than near ones: the spread is 27
            // degrees at 6 m and 81 at 18 m.
            const double heading = site_.square() + dice.spread(depth * 4.5);
            dressing_.add(tireRuts(dice.seed())).turn(heading).at(site_.spot(dice.spread(0.4), depth));
        }
    }
    if (yard_.ground == GroundKind::LakeBed) {
        strew(0.25, 90, [&](Vec3 point, Random& random) {
            dressing_.add(mudCracks(4.5, random.seed())).turn(random.angle()).at(point);
        });
    }
    strew(0.3 * yard_.wear, 40, [&](Vec3 point, Random& random) {
        const double width = random.range(0.6, 1.6);
        const int seed = random.seed();
        // Patches on wild ground go straight into the dressing and skip the test for room that
        // puddles and stains have to pass.
        if (wild()) {
            dressing_.add(groundPatch(GroundKind::ForestFloor, width * 1.5, seed)).at(point);
        } else if (random.chance(0.22) && stage_.camera().depthOf(point) > 3) {
            plant(puddle(width * 1.2, seed).turn(site_.square()), point, width * 0.6, 0.02);
        } else {
            plant(oilStain(width * 0.6, seed), point, width * 0.3, 0);
        }
    });
}

void Dresser::debris() {
    strew(paved() ? 0.6 : 2.2, 520,
          [&](Vec3 point, Random& random) { plant(pebbles(random.seed()).turn(random.angle()), point, 0.3, 0.03); });
    strew(2.5 * yard_.litter, 170,
          [&](Vec3 point, Random& random) { plant(litter(random.seed()).turn(random.angle()), point, 0.1, 0.04); });
    strew(wild() ? 0 : 0.09 * yard_.litter, 130, [&](Vec3 point, Random& random) {
        if (stage_.camera().depthOf(point) > 6) {
            plant(smallScrap(random.seed()).turn(random.angle()), point, 0.4, 0.3);
        }
    });
}

void Dresser::weeds() {
    const Camera& camera = stage_.camera();
    // Weeds grow in drifts, and leave the trodden middle of the picture to its subject.
    const auto lushness = [&](Vec3 point) {
        // 0 in the middle of the picture and 1 at its left and right edges.
        const double aside = std::abs(camera.project(point).x / wholeScreen.centre().x - 1);
        const double drifts = layeredNoise(point * 0.45 + Vec3{0, seed_ % 50, 0}, 2);
        const double soil = wild() ? 0.65 : paved() ? -0.3 : yard_.ground == GroundKind::Dirt ? 0 : -0.12;
        // On dirt with `weeds` at 1, a drift value of 0.1 yields nothing in the middle, as it is
        // below 0.2, but full growth at the edge, where 0.55 is added and the sum reaches 0.65.
        return smoothstep(0.2, 0.65, drifts + 0.55 * aside * aside + soil + 0.25 * (yard_.weeds - 1));
    };
    const auto weed = [&](Vec3 point, Random& random) {
        // Keeps weeds from looming close to the camera: where `metres` gives 0.1 the size is 0.25,
        // and from 0.4 upward it stays at 1. The room asked for shrinks with it.
        const double size = std::min(1.0, stage_.metres(130, point) / 0.4);
        plant(anyWeed(random.seed()).scale(size), point, 0.14 * size, 0.33 * size);
    };
    strew(5 * yard_.weeds, 1500, [&](Vec3 point, Random& random) {
        if (random.chance(lushness(point))) {
            const double size = std::min(random.range(0.5, 0.9), stage_.metres(70, point) / 0.2);
            plant(grassPatch(random.seed()).scale(size).turn(random.angle()), point, 0.55 * size, 0.14 * size);
        }
    });
    strew(7 * yard_.weeds, 1100, [&](Vec3 point, Random& random) {
        // The 0.03 lets a stray weed come up even where `lushness` is 0.
        if (random.chance(0.03 + 0.6 * lushness(point))) {
            weed(point, random);
        }
    });
    strew(wild() ? 0.25 * yard_.weeds : 0, 120,
          [&](Vec3 point, Random& random) { plant(fern(random.seed()).scale(0.8), point, 0.45, 0.4); });
    for (const Vec3 point : site_.skirts(0.3)) {
        // Seeded from the point itself, so a weed at one foot does not depend on how many points
        // came before it.
        Random random(std::llround(point.x * 977 + point.z * 131));
        if (random.chance((paved() ? 0.15 : 0.45) * yard_.weeds) && camera.depthOf(point) > 1) {
            weed(point, random);
        }
    }
}

void Dresser::shade() {
    constexpr double height = 7;
    const Camera& camera = stage_.camera();
    const Vec3 sun = stage_.light().sun;
    // Takes the near corner on the side that the sun vector points to, 200 pixels outside the
    // picture and below its lower edge.
    const auto corner = site_.under({dot(sun, camera.right()) < 0 ? -200 : 1480, 800}, 9);
    // The sun has to be well behind the camera, for only then can the tree stand behind it too.
    // `corner` is tested first because the next condition reads it.
    if (!corner || camera.depthOf(*corner) < 2.5 || dot(sun, camera.forward()) > -0.2 || stage_.light().indoors) {
        return;
    }
    // Follows the ray from the corner toward the sun up to nine tenths of the tree's height, 6.3
    // m, and drops to the ground from there. The crown then shades the corner. With the sun at 30
    // degrees the foot is about 10.9 m away.
    const Vec3 foot = (*corner + sun * (0.9 * height / sun.y)) * Vec3{1, 0, 1};
    if (camera.depthOf(foot) < -0.5) {
        dressing_.add(birch(height, seed_)).at(foot);
    }
}

// Features side by side across the picture, but for `keptOpen` of its width in the middle.
void Dresser::row(double depth, double gap, Feature (*make)(Backlot, Colour, int), double keptOpen) {
    Random random(seed_ + std::lround(depth * 10));
    // Metres from the middle of the picture to its edge at this depth, which converts between
    // metres along the row and the `across` of `spot`.
    const double halfWidth = length(site_.spot(1, depth) - site_.spot(0, depth));
    // The loop head has no step: each way through the body has to move `along` on, by 1 m after a
    // refusal or by the feature's width and a gap after a success.
    for (double along = -halfWidth - random.range(1, 4); along < halfWidth + 2;) {
        const Feature feature = make(yard_.backlot, yard_.accent, random.seed());
        const double across = (along + feature.radius) / halfWidth;
        // However the depth strays, the feature's far side stays in front of the fence.
        const Vec3 point = site_.spot(across, std::min(depth + random.spread(1.5), yard_.boundary - feature.radius));
        const double heading = site_.square() + random.spread(25);
        const auto crowds = [&](const auto& other) {
            // Neighbours may overlap by a quarter: radii of 2 and 3 need 3.75 m between centres,
            // not 5.
            return length(other.first - point) < 0.75 * (other.second + feature.radius);
        };
        if (std::abs(across) < keptOpen || std::ranges::any_of(taken_, crowds) ||
            !site_.hasRoom(point, feature.radius, feature.height)) {
            along += 1;
            continue;
        }
        dressing_.add(feature.model).turn(heading).at(point);
        taken_.emplace_back(point, feature.radius);
        // A radius of 1.5 with `weeds` at 1 gives 12 tufts, and `weeds` at 0 gives none.
        for (int tuft = 0; tuft < feature.radius * 8 * yard_.weeds; ++tuft) {
            const Vec3 foot = point + around(feature.radius * 0.9, random.angle());
            plant(anyWeed(random.seed()).scale(1.5), foot, 0.2, 0.5);
        }
        along += 2 * feature.radius + random.range(0, gap);
    }
}

void Dresser::backlot() {
    const double depth = yard_.boundary - yard_.clearing;
    row(yard_.boundary - 3, 4, tallFeature, 0);
    if (depth > 12) {
        row(yard_.clearing + depth * 0.35, 3, tallFeature, 0.75);
    }
    // With the default yard `depth` is 16 and the shares are 0.55, 0.28 and 0.01, for rows at
    // about 22.8, 18.5 and 14.2 m. Nearer rows leave more of the middle open: -0.1, which refuses
    // nothing, then 0.17 and 0.44. The inner `max` keeps the step positive when the clearing
    // reaches the boundary.
    for (double share = 0.55; share > -0.1; share -= std::max(0.27, 3 / std::max(depth, 1.0))) {
        row(yard_.clearing + depth * share, 3, lowFeature, 0.45 - share);
    }
}

void Dresser::poles() {
    Random random(seed_ + 1);
    const double side = random.pick({-1, 1});
    const Path feet{site_.spot(1.5 * side, yard_.boundary * 0.7),
                    site_.spot(random.range(0.3, 0.7) * side, yard_.boundary - 0.8),
                    site_.spot(-1.3 * side, yard_.boundary + 1)};
    // Only the middle pole, the one well inside the picture, is tested for room. If it fails, or
    // the dice say no, a lamp post is tried instead.
    if (random.chance(0.35) && site_.hasRoom(feet[1], 0.5, 7.5)) {
        dressing_.add(powerLine(feet));
    } else {
        plant(lampPost(5.5).turn(site_.square() - 60 * side), site_.spot(0.6 * side, yard_.boundary * 0.75), 0.3, 5.5);
    }
}

void Dresser::fence() {
    Random random(seed_ + 2);
    const double halfWidth = length(site_.spot(1, yard_.boundary) - site_.spot(0, yard_.boundary));
    const double step = 5.2 / halfWidth;
    // The sway depends on `across` alone, so the end of one bay and the start of the next fall on
    // the same point and the fence has no gaps.
    const auto post = [&](double across) {
        return site_.spot(across, yard_.boundary + 0.5 * sine(across * 400 + seed_));
    };
    for (double across = -1.4; across < 1.4; across += step) {
        const Vec3 middle = mix(post(across), post(across + step), 0.5);
        Model bay = fenceBetween(*yard_.fence, post(across), post(across + step), 2.4, random.seed(), yard_.accent);
        // Of 40 equally likely values, 0 to 7 each choose a warning board, 8 to 15 paint graffiti,
        // and the other 24 leave the bay bare.
        if (const int extra = random.below(40); extra < 8) {
            bay.add(warningBoard(static_cast<Warning>(extra)))
                .turn(site_.square())
                .at(middle + around(0.2, site_.square(), 1.5));
        } else if (extra < 16) {
            bay.add(graffiti(2.6, extra)).scale(1, 1, 4).turn(site_.square()).at(middle + Vec3{0, 1.2, 0});
        }
        // The dice are thrown before this test, so a bay that is left out does not change those
        // after it.
        if (site_.isVacant(middle, 0.5)) {
            dressing_.add(bay);
        }
        const Vec3 foot = post(across) + around(0.7, site_.square());
        plant(bush(random.range(0.7, 1.5), seed_ + std::lround(across * 9)), foot, 0.8, 1.2);
    }
}

void Dresser::forest() {
    Random random(seed_ + 3);
    const double lookout = stage_.camera().position().y;
    // Rows move apart as they recede: 2, 5.52 and 9.6 m behind the fence, and so on. A higher
    // camera sees over the front rows and gets more of them, up to 82 m from a height of 12.
    for (double behind = 2; behind < 34 + 4 * std::min(lookout, 12.0); behind += 3.2 + behind * 0.16) {
        const double depth = yard_.boundary + behind;
        const double halfWidth = length(site_.spot(1, depth) - site_.spot(0, depth));
        for (double across = -1.35; across < 1.35; across += random.range(2, 4.6) / halfWidth) {
            const Vec3 point = site_.spot(across, depth + random.spread(1.2));
            // The tree line swells and dips, so that sky and hills show through.
            const double swell = noise({across * 1.7, seed_ % 61, 0}) + 0.45 * across * across - 0.15;
            // With `trees` at 10 and a swell of 0 the heights run from 5.85 to 10.35 m.
            const double height = yard_.trees * random.range(0.65, 1.15) * std::clamp(0.9 + 0.55 * swell, 0.45, 1.3);
            const int seed = random.below(9999);
            // Bushes replace about half of the trees, but only in the first row, the one with
            // `behind` at 2.
            plant(behind < 3 && seed % 2 == 0 ? bush(2.4, seed / 2) : forestTree(height, seed), point, 1, height);
        }
    }
}

} // namespace

// One Dresser does both halves, so they share the same Site and seed.
void dressYard(Stage& stage, const Yard& yard) {
    Dresser dresser(stage, yard);
    dresser.ground();
    dresser.distance();
}

void dressGround(Stage& stage, const Yard& yard) {
    Dresser(stage, yard).ground();
}

void dressDistance(Stage& stage, const Yard& yard) {
    Dresser(stage, yard).distance();
}

} // namespace painter
