/*
 * Follows one ray from the camera for each sample, through holes, wires and panes, to the first
 * solid surface or the backdrop. The light comes back in parts: `steady` is finished, while
 * `bySoft`, `bySun` and `byLamps` are what the surface would return if the matching `gathered`
 * value were full. Each gathered value rests on few rays, chosen by the sample's place in an 8 x 8
 * dither pattern. It is therefore grainy alone and relies on the renderer to average neighbours.
 * Panes and haze dim all the parts alike at the end.
 */
#include "render/tracer.h"

#include "model/digest.h"

namespace painter {
namespace {

// A ray that has met this many layers without a solid one gets the backdrop.
constexpr int mostLayers = 8;
// The sun's radius as seen from a distance of 1, which sets how soft shadow edges are.
constexpr double sunRadius = 0.028;
// From this gloss on, reflections are traced; duller things mirror only the sky.
constexpr double mirrorGloss = 0.6;
constexpr Vec3 one{1, 1, 1};

/// Numbers the cells of an 8 x 8 tile so that every small block of it holds numbers from the whole range.
int ditherRank(int column, int row) {
    int rank = 0;
    for (int bit = 0; bit < 3; ++bit) {
        // The lowest bits of row and column end up as the highest of the rank, so cells side by
        // side get ranks far apart: (0, 0), (1, 0), (0, 1) and (1, 1) give 0, 32, 48 and 16. Only
        // the low three bits count, so the pattern repeats every 8 cells, also below 0.
        rank = rank << 2 | ((column ^ row) >> bit & 1) << 1 | (row >> bit & 1);
    }
    return rank;
}

/// One of 64 points that cover the unit disc evenly, from the middle outwards.
Vec2 discPoint(int rank) {
    static const Outline points = [] {
        Outline spiral;
        for (int index = 0; index < 64; ++index) {
            // Turning by the golden angle avoids spokes, and the root gives each point an equal
            // area. The radius stays below 1, which `softLight` needs for its own root.
            spiral.push_back(polar(std::sqrt((index + 0.5) / 64), index * 137.50776));
        }
        return spiral;
    }();
    return points[rank];
}

// Turns a point of the disc into a vector at right angles to `axis`, which should have length 1 to
// keep the scale.
Vec3 offAxis(Vec3 axis, Vec2 offset) {
    const Vec3 across = perpendicular(axis);
    return across * offset.x + cross(axis, across) * offset.y;
}

// 0 when looked at head-on and 1 at the very edge; a facing of 0.5 gives 0.0625.
double fresnel(double facing) {
    const double grazing = 1 - saturate(facing);
    return grazing * grazing * grazing * grazing;
}

/// The glint of a light on a surface.
Vec3 highlight(const Finish& finish, Vec3 toLight, Vec3 toEye) {
    const double sharpness = 4 + 420 * finish.gloss * finish.gloss * finish.gloss * finish.gloss;
    const double lobe = 1 / (1 + sharpness * 2 * (1 - dot(finish.normal, normalised(toLight + toEye))));
    // Metals tint their glints with their own colour, other things reflect white. The squared
    // gloss removes the glint from matte surfaces.
    return mix(one * 0.5, finish.colour * 2.2, finish.metal) *
           (lobe * lobe * finish.gloss * finish.gloss * (1 + sharpness * 0.012));
}

/// What a lamp would shed on a point that faced it.
double shine(const PlacedLamp& placed, Vec3 toLamp, double distance) {
    const Lamp& lamp = placed.lamp;
    const double beam =
        lamp.cone >= 180 ? 1 : smoothstep(cosine(lamp.cone), cosine(lamp.cone * 0.6), -dot(toLamp, placed.direction));
    // Gentler close by than real light, so that a wall beside a lamp does not burn out.
    return 1.5 * beam * lamp.strength / (distance * distance + 0.3 * lamp.strength + 1e-6);
}

} // namespace

/// A point that the camera sees.
struct Tracer::Spot {
    /// Lifted off the surface, so that rays from it do not hit that.
    Vec3 point;
    // `normal` is the smoothed one, used for shading; `facing` belongs to the flat facet and tells
    // which side rays may leave from.
    Vec3 normal, facing, toEye;
    // The place in the dither pattern, from 0 to 63, which picks the directions of this sample's
    // rays.
    int rank;
};

// `density` is in samples per unit of the content space. `spread_` is a sample's width at a depth
// of 1, so multiplying it by depth gives the width anywhere.
Tracer::Tracer(const Shot& shot, double density)
    : shot_(shot), sky_(shot.lighting, shot.camera.position().y), density_(density),
      spread_(shot.camera.pixelSize() / density) {}

Sample Tracer::sample(int column, int row) const {
    const Vec3 eye = shot_.camera.position();
    const Vec3 direction = normalised(shot_.camera.through(Vec2{column + 0.5, row + 0.5} / density_));
    Sample sample;
    // `through` is the share of light that the layers so far let pass, and `before` the light that
    // they add themselves.
    Vec3 through = one;
    Vec3 before;
    double distance = 0;
    for (int layer = 0; layer < mostLayers; ++layer) {
        // Starts just past the last hit, with a part that grows with distance, so that rounding
        // does not find the same surface again.
        const std::optional<Hit> hit = shot_.world.trace(eye, direction, distance * 1.00002 + 1e-5);
        if (!hit) {
            break;
        }
        distance = hit->distance;
        const Material& material = hit->piece->material;
        const Transform transform = hit->instance->transform * hit->piece->transform;
        const Vec3 point = eye + direction * distance;
        Vec3 normal = normalised(transform.normal(hit->vertex().normal));
        // Turned to the side of the facet that was hit. A smoothed normal that leans too far from
        // the facet is dropped for the facet's own.
        normal = dot(normal, hit->facing) < 0 ? -normal : normal;
        normal = dot(normal, hit->facing) < 0.3 ? hit->facing : normal;
        // A sample covers more of a surface seen at a slant. The floor of 0.05 holds that stretch
        // to about 4.5 times.
        const double slant = std::sqrt(std::max(-dot(direction, hit->facing), 0.05));
        const Finish finish = finishAt(shot_.world, *hit, point, normal, distance * spread_ / slant);
        const Spot spot{point + hit->facing * (2e-4 + distance * 1.5e-4), normal, hit->facing, -direction,
                        ditherRank(column, row)};
        const bool sheer = material.pattern == Pattern::Glass || material.pattern == Pattern::Wire;
        // A solid material that covers less than half here counts as a hole, and the ray goes on.
        if (!sheer && finish.cover < 0.5) {
            continue;
        }
        const double ink = material.ink * (1 - 0.8 * smoothstep(8, 55, distance));
        // The first layer other than wire names the shape, so a pane gets an outline too. The
        // origin is mixed in to tell apart copies of one piece, and 0 stands for no shape yet.
        if (sample.shape == 0 && material.pattern != Pattern::Wire) {
            sample.shape = Digest()
                               .add(hit->piece->digest, std::lround(dot(transform.origin, {310.137, 570.731, 830.419})))
                               .value();
            sample.ink = ink;
        }
        if (material.pattern == Pattern::Glass) {
            // Copied first, because `pane` dims `through`, while the pane's own light is dimmed
            // only by the layers in front of it.
            const Vec3 reaching = through;
            before += reaching * pane(spot, finish, through);
        } else if (sheer) {
            before += through * finish.colour * (sky_.fill(normal) + sky_.sunlight() * 0.3) * finish.cover;
            through *= 1 - finish.cover;
        } else {
            sample.ink = std::min(sample.ink, ink); // Far grass behind a near pane is still far grass.
            sample.point = point;
            sample.normal = normal;
            // A depth above 0 marks a solid hit, here below and in the renderer. It has to be set
            // before `light`, which reads it.
            sample.depth = shot_.camera.depthOf(point);
            light(sample, spot, finish, material);
            break;
        }
    }
    if (sample.depth > 0) {
        const double haze = sky_.hazeShare(distance);
        before += through * sky_.hazeColour(direction) * haze;
        through *= 1 - haze;
    } else if (shot_.lighting.backdrop == Backdrop::Sky) {
        sample.steady = sky_.seen(direction);
    } else {
        // An untouched ray is fully transparent. Behind glass the channel dimmed most decides: at
        // 0.9 the alpha is 1.25 - 0.9 = 0.35.
        sample.alpha =
            sample.shape == 0 && through == one ? 0 : saturate(1.25 - std::min({through.x, through.y, through.z}));
        before = sample.alpha > 0 ? before + through * 0.3 : before;
    }
    // Haloes are added last and undimmed, as they lie over everything; with no solid hit, nothing
    // stands before them.
    sample.steady = before + through * sample.steady + haloes(direction, sample.depth > 0 ? distance : 1e9);
    sample.bySoft = sample.bySoft * through;
    sample.bySun = sample.bySun * through;
    sample.byLamps = sample.byLamps * through;
    return sample;
}

void Tracer::light(Sample& sample, const Spot& spot, const Finish& finish, const Material& material) const {
    const Lighting& lighting = shot_.lighting;
    const double facing = saturate(dot(finish.normal, spot.toEye));
    const Vec3 diffuse = finish.colour * (1 - 0.8 * finish.metal);
    // Soft light is gathered about the smooth normal, so bumps need a little of their own to show in the shade.
    sample.bySoft = diffuse * (1 + 0.7 * dot(finish.normal - spot.normal, lighting.sun + Vec3{0, 0.5, 0}));
    sample.gathered.soft = softLight(spot);

    const bool leafy = material.pattern == Pattern::Foliage || material.pattern == Pattern::Fur;
    const double toSun = dot(finish.normal, lighting.sun);
    if (lighting.sunStrength > 0 && dot(spot.normal, lighting.sun) > -0.05) {
        // Leaves and fur catch some sun even when turned slightly away, down to a `toSun` of about
        // -0.33.
        const double lit = leafy ? saturate(0.25 + 0.75 * toSun) : saturate(toSun) * (1.3 - 0.3 * toSun);
        sample.bySun =
            sky_.sunlight() * (diffuse * lit + highlight(finish, lighting.sun, spot.toEye) * saturate(4 * toSun));
        // Rounding the rank leaves 16 directions, which repeat every 4 x 4 samples: ranks 36 to 39
        // all use point 37. The renderer averages sunlight over just that block.
        const Vec3 direction = lighting.sun + offAxis(lighting.sun, discPoint(spot.rank / 4 * 4 + 1) * sunRadius);
        // Where the smoothed normal differs from the facet's, the ray starts further out, so that
        // a coarse mesh does not cast the shadows of its facets on itself.
        const Vec3 clearOfFacets = spot.normal * (8 * length(spot.normal - spot.facing) * spread_ * sample.depth);
        sample.gathered.sunSeen = shot_.world.shadowed(spot.point + clearOfFacets, direction) ? 0 : 1;
    }
    lightByLamps(sample, spot, finish);

    if (finish.gloss > 0.15) {
        const double sheen = finish.gloss * finish.gloss * (0.07 + 0.55 * fresnel(facing));
        const Vec3 mirrored =
            reflection(spot, finish.normal, finish.gloss) * mix(one * sheen, finish.colour * 0.85, finish.metal);
        // What is not traced is dimmed along with the soft light, or it would shine in every crevice.
        const double traced = finish.gloss >= mirrorGloss ? 0.6 : 0;
        sample.steady += mirrored * traced;
        // Dividing by the fill cancels the soft light that multiplies this later, so in the open
        // the reflection keeps its strength. The floor of 0.05 bounds the factor.
        sample.bySoft += mirrored * ((1 - traced) / std::max(sky_.fill(spot.normal).y, 0.05));
    }
    if (material.pattern == Pattern::Fur || material.pattern == Pattern::Cloth) {
        sample.bySoft *= 1.1 + 0.6 * fresnel(facing * 0.7);
    }
    if (material.glow > 0) {
        // Glowing things are brightest and whitest where they face the eye, and fall off towards
        // their rims.
        const double core = material.pattern == Pattern::Glow ? facing * facing : 0;
        sample.steady += mix(finish.colour, one, 0.18 * core * core) *
                         (material.glow * (material.pattern == Pattern::Glow ? 0.3 + core : 1));
    }
}

// All lamps are added up as if nothing were in the way; one of them, picked by its share, is asked about shadow.
void Tracer::lightByLamps(Sample& sample, const Spot& spot, const Finish& finish) const {
    const PlacedLamp* picked = nullptr;
    double total = 0;
    // Since 27 is odd, this shuffles the 64 ranks without repeats, so the choice of lamp does not
    // go in step with the point on its disc.
    double chance = (spot.rank * 27 % 64 + 0.5) / 64;
    for (const PlacedLamp& placed : shot_.world.lamps()) {
        const double distance = std::max(length(placed.position - spot.point), 1e-6);
        const Vec3 toLamp = (placed.position - spot.point) / distance;
        // The small deduction lets weak lamps fade out to nothing instead of stopping at a visible
        // edge.
        const double amount = shine(placed, toLamp, distance) * saturate(dot(finish.normal, toLamp)) - 0.004;
        if (amount <= 0) {
            continue;
        }
        sample.byLamps += placed.lamp.colour.linear() *
                          (finish.colour * (1 - 0.6 * finish.metal) + highlight(finish, toLamp, spot.toEye)) * amount;
        total += amount;
        // Each lamp replaces the one picked so far with a chance equal to its share of the running
        // total. With amounts 3 and 1, the second takes over if `chance` is below 0.25. Either way
        // `chance` is stretched back to the range 0 to 1, so one number serves all lamps.
        const double share = amount / total;
        picked = chance < share ? &placed : picked;
        chance = chance < share ? chance / share : (chance - share) / (1 - share);
    }
    if (picked) {
        const Vec3 way = picked->position - spot.point;
        const Vec3 target = way + offAxis(normalised(way), discPoint(spot.rank) * picked->lamp.radius);
        // The shadow ray stops at the lamp's surface, so that its own body does not block it. A
        // point inside the radius counts as lit.
        const double clear = length(way) - picked->lamp.radius;
        // A lamp's light also comes back off the walls, so its shadows are never empty.
        sample.gathered.lampsSeen = clear > 0 && shot_.world.shadowed(spot.point, normalised(target), clear) ? 0.1 : 1;
    }
}

Vec3 Tracer::softLight(const Spot& spot) const {
    const Lighting& lighting = shot_.lighting;
    const Vec2 offset = discPoint(spot.rank);
    // Lifting an even disc onto the half sphere favours directions near the normal just as a matte
    // surface does, so the ray needs no further weight.
    Vec3 direction = offAxis(spot.normal, offset) + spot.normal * std::sqrt(1 - dot(offset, offset));
    // A direction that would dip below the facet is mirrored back above it.
    direction -= spot.facing * (2 * std::min(dot(direction, spot.facing), 0.0));
    const Vec3 open = sky_.fill(direction);
    const std::optional<Hit> hit = shot_.world.trace(spot.point, direction, 0, lighting.reach);
    if (!hit || hit->piece->material.letsLightThrough()) {
        return open;
    }
    const double away = hit->distance / lighting.reach;
    Vec3 falling = sky_.fill(hit->facing) * (0.3 + 0.7 * away);
    const double toSun = dot(hit->facing, lighting.sun) * lighting.sunStrength;
    // One more ray, spent only if the surface found faces the sun, brings in the sunlight that it
    // throws back.
    if (toSun > 0 && !shot_.world.shadowed(spot.point + direction * hit->distance + hit->facing * 1e-3, lighting.sun)) {
        falling += sky_.sunlight() * (0.85 * dot(hit->facing, lighting.sun));
    }
    // Distant things shade less. Halfway to the reach, the open light has a share of 0.325
    // outdoors and 0.55 indoors, where the distance is not squared.
    return mix(hit->piece->tint * falling, open, 0.1 + 0.9 * away * (lighting.indoors ? 1 : away));
}

Vec3 Tracer::reflection(const Spot& spot, Vec3 normal, double gloss) const {
    Vec3 direction = normal * (2 * dot(normal, spot.toEye)) - spot.toEye;
    direction -= spot.facing * (2 * std::min(dot(direction, spot.facing), 0.0));
    Vec3 seen = sky_.mirrored(direction);
    const double reach = 2 * shot_.lighting.reach;
    if (const auto hit = gloss >= mirrorGloss ? shot_.world.trace(spot.point, direction, 0, reach) : std::nullopt;
        hit && hit->piece->material.pattern != Pattern::Glass && hit->piece->material.pattern != Pattern::Wire) {
        // No shadow ray is spent on a mirrored surface; a fixed share of the sun stands in for it.
        const double sunlit = shot_.lighting.indoors ? 0.15 : 0.6 * saturate(dot(hit->facing, shot_.lighting.sun));
        const Vec3 lit = sky_.fill(hit->facing) + sky_.sunlight() * sunlit + one * hit->piece->material.glow;
        // Fades into the mirrored sky between 0.4 and 1 of the reach, so things do not pop out of
        // a reflection.
        seen = mix(hit->piece->tint * lit, seen, smoothstep(0.4, 1, hit->distance / reach));
    }
    return mix(sky_.fill(direction) * 1.25, seen, smoothstep(0.1, 0.9, gloss));
}

// The light that a pane of glass adds; `through` is dimmed by what it holds back.
Vec3 Tracer::pane(const Spot& spot, const Finish& finish, Vec3& through) const {
    // A pane mirrors 5% of the light head-on and up to 65% at a glancing angle.
    const double mirrored = 0.05 + 0.6 * fresnel(dot(spot.normal, spot.toEye));
    const Vec3 sun = shot_.lighting.sun;
    const double sunlit = shot_.lighting.indoors ? 0 : saturate(dot(spot.normal, sun));
    const Vec3 body = finish.colour * (sky_.fill(spot.normal) + sky_.sunlight() * (0.6 * sunlit)) * finish.cover;
    // The slanting gleams that an illustrator puts on every window.
    const double gleam = smoothstep(0.3, 0.4, noise({dot(spot.point, {2.3, 1.9, 1.7}), 0.4, 0.7}));
    // With a cover of 0.2, looked at head-on, 0.8 * 0.95 = 0.76 passes, tinted by the glass.
    through = through * mix(one, finish.colour, 0.55) * ((1 - finish.cover) * (1 - mirrored));
    return body * 0.4 + reflection(spot, spot.normal, 1) * mirrored + sky_.fill({0, 1, 0}) * (0.05 * gleam) +
           sky_.sunlight() * highlight(finish, sun, spot.toEye) * (0.5 * sunlit);
}

Vec3 Tracer::haloes(Vec3 direction, double distance) const {
    Vec3 glow;
    for (const auto& [lamp, position, aim] : shot_.world.lamps()) {
        const Vec3 way = position - shot_.camera.position();
        const double along = dot(way, direction);
        // The squared distance by which the ray misses the lamp, in units of its halo; this needs
        // a `direction` of length 1. The glow ends at 4, two halo widths out, where its factor
        // reaches 0 smoothly.
        const double missed = (dot(way, way) - along * along) / std::max(lamp.halo * lamp.halo, 1e-12);
        if (along > 0 && missed < 4) {
            // The halo fades gradually as a surface comes in front of the lamp, instead of being
            // cut off at its outline.
            const double inFront = smoothstep(-lamp.halo - lamp.radius, 0, distance - along);
            glow += lamp.colour.linear() * (0.75 * inFront * (1 - missed / 4) * (1 - missed / 4) / (1 + 7 * missed));
        }
    }
    return glow;
}

} // namespace painter
