/*
 * Draws the particle pictures and saves them under quarnel/gfx_particles. Smoke, flames, drops and
 * lights are shaders run through field, which give a colour and an opacity for a point; specks,
 * rain and arcs are drawn as shapes whose places come from scatter. The randomness rests on the
 * seeds that drawParticles passes in, so a changed seed redraws its picture and a repeated run
 * gives the same one.
 */
#include "interface/noise.h"
#include "interface/pictures.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

// The game tints particles and mostly adds them to the scene, so they are light, and clear towards their edges.
namespace flat_art {
namespace {

/// A picture from a shader whose x and y run from -1 to 1.
Canvas field(int width, int height, const Canvas::Shader& shader) {
    Canvas canvas(width, height);
    // Both axes are scaled on their own, so a picture that is not square squashes its shader: the
    // round rings of ripple become flat ovals at 64 by 16.
    canvas.shade(rectangle(canvas.bounds()),
                 [&](double x, double y) { return shader(2 * x / width - 1, 2 * y / height - 1); });
    return canvas;
}

Canvas puff(int size, int seed, double density) {
    return field(size, size, [=](double x, double y) {
        const double billow = cloudNoise(2.4 * x, 2.4 * y, seed);
        // Reaches 0 at a distance of 0.98, just inside the picture's edge, so no square outline
        // shows. `density` is the highest opacity that can result.
        const double body = ramp(0.98, 0.1, std::hypot(x, y)) * ramp(0.15, 0.85, billow);
        return mix(0xb8b8b8, white, ramp(0.3, 0.7, billow)).at(density * body);
    });
}

/// Calls `draw` with points strewn over a disc, each with a size from 0 to 1.
void strew(int count, int seed, const std::function<void(Point, double)>& draw) {
    for (int index = 0; index < count; ++index)
        draw(polar({}, 0.84 * std::sqrt(scatter(index, seed)), 360 * scatter(index, seed + 100)),
             scatter(index, seed + 200));
}

Canvas specks(int count, int seed, double largest) {
    Canvas canvas(256, 256);
    canvas.placed({{128, 128}, 128}, [&] {
        strew(count, seed, [&](Point at, double size) {
            // Squaring favours small specks: a size of 0.5 gives 0.51 of the largest radius, not
            // 0.68.
            const double radius = largest * (0.35 + 0.65 * size * size);
            canvas.fill(circle(at, radius), radial(at, radius, {white, white.at(0.8), white.at(0)}));
        });
    });
    return canvas;
}

/// Falling drops, head upwards: the game turns a picture's top along its path.
void streaks(Canvas& canvas, int count, int seed, double thickness) {
    const Box box = canvas.bounds();
    strew(count, seed, [&](Point at, double size) {
        // The factor 0.8 keeps the centres between 0.164 and 0.836 of the height, so even the
        // longest drop, which reaches 0.15 each way, stays inside the picture.
        const double x = (1 + at.x) * box.width / 2, y = (1 + at.y * 0.8) * box.height / 2;
        const double reach = box.height * (0.06 + 0.09 * size);
        canvas.fill(ellipse({x, y}, thickness * (0.5 + size), reach),
                    vertical(y - reach, y + reach, {white.at(0.95), white.at(0.5), white.at(0)}));
    });
}

Canvas spray(int seed) {
    Canvas canvas = puff(128, seed, 0.3);
    streaks(canvas, 30, seed, 2.2);
    return canvas;
}

Canvas rain() {
    Canvas canvas(256, 256);
    streaks(canvas, 22, 7, 0.7);
    return canvas;
}

/// A jagged line, made by pushing the middle of each stretch aside.
Path lightning(Point from, Point to, int seed) {
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    if (length < 7)
        return line(from, to);
    // The middle moves by at most 0.1 of the length in x and 0.3 in y, so each half is at most
    // about 0.82 as long as the whole and the recursion ends.
    const Point middle{(from.x + to.x) / 2 + (scatter(seed, 1) - 0.5) * length * 0.2,
                       (from.y + to.y) / 2 + (scatter(seed, 2) - 0.5) * std::min(length * 0.6, 44.0)};
    // Doubling the seed gives each stretch a number of its own, so the halves do not bend alike.
    return lightning(from, middle, 2 * seed) + lightning(middle, to, 2 * seed + 1);
}

Canvas arc(int number) {
    Canvas canvas(256, 128);
    // An arc uses three seeds in a row, so steps of 4 keep neighbouring arcs apart.
    const int seed = 100 + 4 * number;
    const auto height = [&](int which) { return 40 + 48 * scatter(seed, which); };
    const Point fork{90 + 70 * scatter(seed, 9), height(3)};
    const Path trunk = lightning({20, height(4)}, fork, seed) + lightning(fork, {236, height(5)}, seed + 1);
    // Even numbers send the branch up to y 26, odd ones down to y 102.
    const Path branch = lightning(fork, {fork.x + 60, number % 2 == 0 ? 26.0 : 102.0}, seed + 2);
    canvas.haloed(0x3c78ff, 5, 0, [&] {
        canvas.haloed(0x70b8ff, 2, 0, [&] {
            canvas.stroke(trunk, 0x9cd4ff, 4);
            canvas.stroke(branch, 0xc8e8ff, 1.6);
            // The white core goes on last, over the wider blue trunk and the start of the branch.
            canvas.stroke(trunk, white, 2);
        });
    });
    return canvas;
}

Canvas flame(int seed) {
    return field(64, 128, [=](double x, double y) {
        // The last factors are 0 at the foot, where y is 1, and largest at the tip, so the flame
        // sways above a still base.
        const double sway = (cloudNoise(1.5 * x, 2 * y, seed) - 0.5) * (1 - y) * 0.9;
        const double girth = 0.2 + 0.7 * ramp(-1.1, 0.5, y);
        // The heat is centred at y 0.4 and falls to 0 at y 0.98 below and -0.98 above, which gives
        // a short round foot and a long tip.
        const double heat = ramp(1, 0, std::hypot((x + sway) / girth, y > 0.4 ? (y - 0.4) / 0.58 : (y - 0.4) / 1.38));
        const Colour colour = mix(mix(0xe02c08, 0xffa018, ramp(0.1, 0.6, heat)), 0xfff4b8, ramp(0.6, 1, heat));
        return colour.at(ramp(0, 0.7, heat) * ramp(1, 0.8, std::abs(x)));
    });
}

Canvas dropOnGlass(int seed) {
    return field(128, 128, [=](double x, double y) {
        // The noise varies the radius between roughly 0.3 and 0.6, so the drop is uneven; its edge
        // lies where `distance` is 1.
        const double distance = std::hypot(x * 1.15, y) / (0.3 + 0.3 * cloudNoise(0.8 * x, 0.8 * y, seed));
        const double glint = ramp(0.1, 0.03, std::hypot(x + 0.13, y + 0.18));
        return mix(0x30465a, 0xe8f4ff, std::max(glint, ramp(-0.3, 0.25, y)))
            .at(ramp(1, 0.92, distance) * (0.18 + 0.6 * ramp(0.55, 1, distance)) + glint);
    });
}

Colour spark(double x, double y) {
    // Brightens quickly from the top and fades slowly downwards, which makes a head with a long
    // tail.
    return white.at(ramp(1, 0.2, std::abs(x)) * ramp(-1, -0.7, y) * ramp(1, -0.5, y));
}

Colour ripple(double x, double y) {
    const double distance = std::hypot(x, y);
    // The rings cover distances 0.56 to 0.96 and 0.18 to 0.50, so they do not overlap and the
    // opacity stays within 1.
    return white.at(ramp(0.2, 0, std::abs(distance - 0.76)) + 0.6 * ramp(0.16, 0, std::abs(distance - 0.34)));
}

Colour flare(double x, double y) {
    const double distance = std::hypot(x, y);
    // The second exponential is 1 wherever x or y is 0, which draws a cross of light along the
    // axes; the ramp clears it before the edge.
    return Colour(0xfff8e4, ramp(1, 0, distance) * (1.6 * std::exp(-5 * distance) + std::exp(-160 * std::abs(x * y))));
}

} // namespace

void drawParticles(const Folder& folder) {
    const auto save = [&](const std::string& name, const Canvas& canvas) {
        folder.save("quarnel/gfx_particles/" + name + ".png", canvas);
    };
    save("dust/smoke3", puff(256, 11, 0.7));
    save("dust/stars1", specks(90, 12, 0.022));
    save("ventsmoke/smoke3", puff(256, 13, 0.75));
    save("smoke/smoke4", puff(256, 14, 0.9));
    save("spark/spark", field(8, 32, spark));
    save("lights/flare", field(128, 128, flare));
    save("water/water1", spray(15));
    save("water/water8", spray(16));
    save("water/water_splat1", field(64, 16, ripple));
    save("rain/rain", rain());
    save("snow/snow", specks(26, 17, 0.04));
    save("snow/snowcloud", puff(256, 18, 0.45));
    // Number 7 keeps this arc different from the numbered ones, 0 to 6.
    save("electric/electric_arc", arc(7));
    for (int number = 0; number <= 6; ++number)
        save(fmt::format("electric/electric_arc{}", number), arc(number));
    for (const int number : {1, 2, 3})
        save(fmt::format("rain/drops{}", number), dropOnGlass(number));
    for (const int number : {8, 12, 13, 14, 15})
        save(fmt::format("flame/flame{}", number), flame(number));
    for (const int number : {4, 5})
        save(fmt::format("flame/smoke{}", number), puff(64, number, 0.8));
}

} // namespace flat_art
