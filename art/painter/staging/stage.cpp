/*
 * Places models in a picture by where they should be seen. Pixels become points through the
 * current camera, on a plane, at a depth or on the nearest surface that a ray meets, and models
 * are then set there, fitted into a rectangle or strewn over an area. The camera therefore has to
 * be set before anything is placed by pixel, and regions have to be kept clear before scatter()
 * runs. Failures such as a pixel above the horizon or an overlay of another view are thrown, for
 * Scene to put the picture's name to.
 */
#include "staging/stage.h"

#include "render/framing.h"
#include "render/sky.h"
#include "render/world.h"
#include "staging/studio.h"

#include <fmt/core.h>

namespace painter {
namespace {

constexpr int featheredRim = 4;

Bounds boundsOf(const Path& points) {
    Bounds bounds;
    for (const Vec3 point : points) {
        bounds.include(point);
    }
    return bounds;
}

Transform scaling(double factor, Vec3 origin) {
    return {{factor, 0, 0}, {0, factor, 0}, {0, 0, factor}, origin};
}

/// Turns a model's front to look along a normal, keeping it upright.
Transform lookingAlong(Vec3 normal) {
    const Vec3 across = perpendicular(normal);
    return {across, cross(normal, across), normal, {}};
}

} // namespace

Target Target::part(double x1, double x2, double y1, double y2) const {
    const auto x = [&](double share) { return static_cast<int>(mix(left, right, share)); };
    const auto y = [&](double share) { return static_cast<int>(mix(top, bottom, share)); };
    return {{x(x1), x(x2), y(y1), y(y2)}, link};
}

Stage::Stage(const Studio& studio, Workshop& workshop, const story::View* view, const Look* look)
    : studio_(studio), workshop_(workshop), view_(view), look_(look) {
    lighting_.skySeed = id();
    aimSun();
    if (!view) {
        return;
    }
    // Find links with a fixed rectangle are kept clear from the start; link() does the same for
    // any Find link that a stage asks for.
    for (const story::Link& each : view->links) {
        subject(each.id, subjectName(each.id));
        if (purposeOf(each).kind == Purpose::Kind::Find && studio.layout.isFixedLink(each.id)) {
            keepClear(regionOf(studio.layout.rectangle(each.id)));
        }
    }
}

void Stage::camera(Vec3 position, Vec3 target, double lens, double roll) {
    camera_ = {position, target, lens, roll};
    aimSun();
}

void Stage::cameraWithHorizon(double row, double height, double distance, double lens) {
    // At one unit ahead a pixel is worth pixelSize(), so a target raised by that much per row
    // tilts the camera until the horizon falls on `row`. A row below the middle gives a positive
    // rise: the camera looks up and the horizon sinks.
    const double rise = (row - wholeScreen.centre().y) * Camera({}, {0, 0, -1}, lens).pixelSize();
    camera({0, height, distance}, {0, height + rise, distance - 1}, lens);
}

void Stage::frame(const Model& model, Region region, Angle angle, double lens) {
    camera_ = framing(model, angle, region, lens);
    aimSun();
}

void Stage::sun(double bearing, double elevation) {
    sun_ = {bearing, elevation};
    aimSun();
}

void Stage::aimSun() {
    // The sun's bearing is kept relative to the camera, so each change of camera must call this
    // again. For a camera that looks along -z, `right` is (1, 0, 0) and `behind` is 0.
    const double behind = std::atan2(-camera_.right().z, camera_.right().x) * 180 / pi;
    lighting_.sun = around(cosine(sun_.above), behind + sun_.round, sine(sun_.above));
}

void Stage::indoors() {
    lighting_.indoors = true;
    lighting_.skyFill = 0xe6dcd0;
    lighting_.groundFill = 0xb8a8a4;
    lighting_.fill = 1.25;
    lighting_.reach = 1.3;
    lighting_.sunStrength = 1.35;
    lighting_.vignette = 0.3;
}

void Stage::glow(Vec3 position, double strength, Colour colour) {
    add(lamp({.colour = colour, .strength = strength, .radius = 0.15, .halo = 0})).at(position);
}

Target Stage::link(story::LinkId id) {
    if (!view_ || std::ranges::count(view_->links, id, &story::Link::id) == 0) {
        throw std::runtime_error(fmt::format("link {} is not in this view", id));
    }
    linksRead_.insert(id);
    const Region region = regionOf(studio_.layout.rectangle(id));
    if (purposeOf(*std::ranges::find(view_->links, id, &story::Link::id)).kind == Purpose::Kind::Find) {
        keepClear(region);
    }
    return {region, id};
}

Target Stage::patch(story::PictureId picture) const {
    const auto box = studio_.layout.overlayBox(picture);
    if (!box || !studio_.layout.isFixedOverlay(picture)) {
        throw std::runtime_error(fmt::format("overlay {} has no fixed box: the painter finds it one", picture));
    }
    const Region region = regionOf(*box);
    // The box loses up to 4 pixels on each side, but no more than an eighth of its width or
    // height: 100 by 60 loses 4, while 24 by 16 loses 2.
    return region.grown(-std::min({featheredRim, region.width() / 8, region.height() / 8}));
}

Vec3 Stage::point(Vec2 pixel, Rest rest) {
    switch (rest.kind) {
    case Rest::Kind::Level: return pointOnPlane(pixel, {0, rest.value, 0}, {0, 1, 0});
    case Rest::Kind::Depth: return camera_.position() + camera_.through(pixel) * rest.value;
    default: return sceneryAt(pixel).point;
    }
}

Vec3 Stage::pointOnPlane(Vec2 pixel, Vec3 planePoint, Vec3 planeNormal) const {
    // The ray is scaled until it meets the plane. From 2 above the ground, a ray of (0, -0.25, -1)
    // gives -2 / -0.25 = 8. A ray along the plane gives infinity or no number, and one that points
    // away gives a negative depth; the test below is worded so that all of them throw.
    const double depth = dot(planePoint - camera_.position(), planeNormal) / dot(camera_.through(pixel), planeNormal);
    if (!(depth > 0 && std::isfinite(depth))) {
        throw std::runtime_error(
            fmt::format("({:.0f}, {:.0f}) is beyond the horizon of the level or plane asked for", pixel.x, pixel.y));
    }
    return camera_.position() + camera_.through(pixel) * depth;
}

// Finds the nearest surface along a ray, with the ground as an endless plane at zero. Distances
// are multiples of `direction`, so that hits and the ground can be compared, and the normal is
// turned to face the ray's origin.
std::optional<Stage::Contact> Stage::touch(Vec3 origin, Vec3 direction) {
    std::optional<Contact> contact;
    double nearest = 1e9;
    if (ground_ && origin.y * direction.y < 0) {
        nearest = -origin.y / direction.y;
        contact = {origin + direction * nearest, {0, 1, 0}};
    }
    for (const Part& part : models_.node().parts) {
        // A world is built once for each model node and reused by later rays. The ray is moved
        // into the model's own space, so a model that stands in several places needs only one.
        auto& [model, world] = touchable_[&part.model().node()];
        if (!world) {
            model = part.model();
            world = std::make_shared<World>(model, workshop_);
        }
        const Transform back = part.transform().inverse();
        const auto hit = world->traceSolid(back.point(origin), back.direction(direction));
        if (hit && hit->distance < nearest) {
            nearest = hit->distance;
            const Vec3 normal = normalised(part.transform().normal(hit->facing));
            contact = {origin + direction * nearest, dot(normal, direction) > 0 ? -normal : normal};
        }
    }
    return contact;
}

Stage::Contact Stage::sceneryAt(Vec2 pixel) {
    if (const auto contact = touch(camera_.position(), camera_.through(pixel))) {
        return *contact;
    }
    throw std::runtime_error(fmt::format("there is only sky at ({:.0f}, {:.0f})", pixel.x, pixel.y));
}

Vec3 Stage::below(Vec3 point) {
    return touch(point, {0, -1, 0}).value_or(Contact{{point.x, 0, point.z}}).point;
}

double Stage::facing(Vec3 at) const {
    return std::atan2(camera_.position().x - at.x, camera_.position().z - at.z) * 180 / pi;
}

// Slides the model over its rest, and scales it, until it is seen where it should be.
Transform Stage::placing(const Model& model, Region region, Rest rest, std::optional<double> scale) {
    const Path points = silhouettePoints(model);
    const Bounds bounds = boundsOf(points);
    const bool stands = rest.kind == Rest::Kind::Level || rest.kind == Rest::Kind::Scenery;
    // Models that stand are matched by their lowest edge to the region's foot, the others by their
    // centre. On scenery the search begins 0.12 of the region's height further up.
    const Vec2 goal = stands ? region.foot() : region.centre();
    Vec2 pixel = stands ? goal - Vec2{0, rest.kind == Rest::Kind::Scenery ? 0.12 * region.height() : 0} : goal;
    Contact plane{point(pixel, rest), rest.kind == Rest::Kind::Level ? Vec3{0, 1, 0} : camera_.forward()};
    Vec3 pivot = bounds.centre();
    pivot.y = stands ? bounds.low.y : pivot.y;
    Transform turned;
    if (rest.kind == Rest::Kind::Wall) {
        plane = sceneryAt(pixel);
        plane.point += plane.normal * 0.003;
        turned = lookingAlong(plane.normal);
        pivot.z = bounds.low.z;
    } else if (rest.kind == Rest::Kind::Scenery && sceneryAt(pixel).normal.y > 0.7) {
        // A surface within about 45 degrees of level is treated as flat, and the model slides over
        // it; on a steeper one it slides in the plane that faces the camera.
        plane.normal = {0, 1, 0};
    }

    double size =
        scale.value_or(metres(std::min(region.width(), region.height()), plane.point) / length(bounds.size()));
    Transform place;
    for (int attempt = 0; attempt < 24; ++attempt) {
        // Read from the right: the pivot goes to the origin, the model is turned, then scaled,
        // then moved to the point on the plane.
        place = scaling(size, pointOnPlane(pixel, plane.point, plane.normal)) * turned * scaling(1, -pivot);
        const Bounds seen = seenBetween(camera_, points, place);
        const Vec2 miss = goal - Vec2{seen.centre().x, stands ? seen.high.y : seen.centre().y};
        // Half the miss, but at most 100 pixels: a miss of 40 moves by 20, one of 400 by 100.
        Vec2 step = miss * 0.5 * std::min(1.0, 200 / std::max(length(miss), 1.0));
        // Stop well short of the horizon, where a pixel is worth a mile.
        const auto slant = [&](Vec2 at) { return dot(camera_.through(at), plane.normal); };
        while (slant(pixel + step) / slant(pixel) < 0.6) {
            step = step / 2;
        }
        pixel = pixel + step;
        if (!scale) {
            // The exponent damps the correction: a model seen at twice the region's width shrinks
            // to 0.5 to the power of 0.6, about 0.66, rather than to half. The tighter side
            // decides, so that both come to fit.
            size *= std::pow(std::min(region.width() / seen.size().x, region.height() / seen.size().y), 0.6);
        }
    }
    return place;
}

Part& Stage::addFor(const Model& model, const Transform& place, story::LinkId link) {
    Part& part = add(model, place);
    return link == 0 ? part : part.subject(link);
}

Part& Stage::put(const Model& model, Vec2 pixel, Rest rest) {
    // The wall's normal becomes the model's z axis, and 0.003 along it keeps the model from
    // coinciding with the wall.
    Transform place = rest.kind == Rest::Kind::Wall ? lookingAlong(sceneryAt(pixel).normal) : Transform{};
    place.origin = point(pixel, rest) + place.z * (rest.kind == Rest::Kind::Wall ? 0.003 : 0);
    return add(model, place);
}

Part& Stage::stand(const Model& model, Target target, Rest rest) {
    return addFor(model, placing(model, target, rest, 1), target.link);
}
Part& Stage::fit(const Model& model, Target target, Rest rest) {
    return addFor(model, fitting(model, target, rest), target.link);
}
Transform Stage::fitting(const Model& model, Region region, Rest rest) {
    return placing(model, region, rest, std::nullopt);
}

void Stage::scatter(const std::vector<Model>& models, const Scatter& how) {
    std::vector<Vec3> sizes;
    for (const Model& model : models) {
        sizes.push_back(model.bounds().size());
    }
    Model strewn;
    // Each try has its own dice, so that one that is turned down moves no other.
    for (int attempt = 0, landed = 0; landed < how.count && attempt < 40 * how.count; ++attempt) {
        Random random(scrambled(id() * 1000 + how.seed + how.count) + attempt);
        const Vec2 pixel{random.range(how.area.left, how.area.right), random.range(how.area.top, how.area.bottom)};
        const double depth = (how.height - camera_.position().y) / camera_.through(pixel).y;
        if (!(depth > how.nearest && depth < how.furthest)) {
            continue;
        }
        // Counted before the test for clear ground, so a thing that would stand in the way is left
        // out and not replaced elsewhere; fewer than `count` may be strewn.
        ++landed;
        const int kind = random.below(static_cast<int>(models.size()));
        const double size = random.range(how.smallest, how.largest);
        const Vec3 place = point(pixel, on::depth(depth));
        if (isClear(place, sizes[kind].x * size / 2, sizes[kind].y * size)) {
            strewn.add(models[kind]).scale(size).turn(random.angle()).at(place);
        }
    }
    add(strewn);
}

bool Stage::isClear(Vec3 point, double radius, double height) const {
    const Bounds column{point - Vec3{radius, 1e3, radius}, point + Vec3{radius, 1e3, radius}};
    if (std::ranges::any_of(clearGround_, [&](const Bounds& footprint) { return footprint.overlaps(column); })) {
        return false;
    }
    // At or behind the camera there is no usable projection, so the thing counts as clear.
    if (camera_.depthOf(point) < 0.05) {
        return true;
    }
    const Vec2 low = camera_.project(point + camera_.right() * radius);
    const Vec2 high = camera_.project(point - camera_.right() * radius + Vec3{0, height, 0});
    // What stands further back than a region's middle is behind its subject, and hides nothing.
    return std::ranges::none_of(clearRegions_, [&](const Region& region) {
        return high.x < region.right && low.x >= region.left && high.y < region.bottom && low.y >= region.centre().y;
    });
}

int Stage::id() const {
    return view_ ? view_->id : 0;
}

// A view and its look come together, so `look_` is set wherever the loop runs. A still has
// neither, and throws for every number.
bool Stage::shows(story::PictureId picture) const {
    for (std::size_t index = 0; view_ && index < view_->overlays.size(); ++index) {
        if (view_->overlays[index].picture == picture) {
            return (look_->shown & only(index)) != 0;
        }
    }
    throw std::runtime_error(fmt::format("overlay {} is not in this view", picture));
}

// A still has no look, and gets the state that goes with `phaseStart`.
const GameState& Stage::state() const {
    return look_ ? look_->state : stateAt(Flag::phaseStart);
}
const GameState& Stage::stateAt(Flag flag) const {
    return studio_.history.stateAt(flag);
}

void Stage::depicts(const StoryThing& thing, const GameState& drawn) {
    depicted_[thing.name] = thing.lookIn(drawn);
}

GameState Stage::stateFrom(Flag flag) const {
    GameState result = state();
    catchUp(result, stateAt(flag));
    return result;
}

} // namespace painter
