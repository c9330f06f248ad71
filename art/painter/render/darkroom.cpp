/*
 * Turns a rendered picture into grains of colour and depth, runs the effects over them in a fixed
 * order, and turns them back into bytes. The constructor traces the shot again, one ray to a
 * pixel, so the picture and the shot must belong together. Effects work through `rework`, which
 * hands them the finished result of the pass before, so they may look at neighbours. Positions are
 * in screen pixels rather than the picture's own, which keeps the effects in proportion at other
 * sizes.
 */
#include "render/darkroom.h"

#include "model/random.h"
#include "render/parallel.h"

#include <algorithm>

namespace painter {
namespace {

constexpr double skyDepth = 1e4;
/// The radius, in screen pixels, to which a point on the horizon is spread when it is out of focus.
constexpr double widestBlur = 5;

struct Grain {
    Vec3 colour;
    double depth = skyDepth;
    bool followed = false;
};

/// A picture that knows how far away each of its pixels is.
class Negative {
public:
    Negative(Image image, const Shot& shot) : image_(std::move(image)), grains_(image_.pixels.size()) {
        rework([&](Vec2 pixel, Grain grain) {
            const Pixel& bytes = image_.pixels[indexAt(pixel)];
            grain.colour = Vec3{bytes.red, bytes.green, bytes.blue} / 255;
            if (const auto hit = shot.world.traceSolid(shot.camera.position(), shot.camera.through(pixel))) {
                // Later compared with `depthOf`, so this must count steps along the direction as
                // `through` scales it, not metres along the ray.
                grain.depth = hit->distance;
                grain.followed = std::ranges::count(hit->instance->names, Effects::followed) > 0;
            }
            return grain;
        });
    }

    /// The grain at a screen position, or the nearest one on the edge.
    const Grain& at(Vec2 pixel) const { return grains_[indexAt(pixel)]; }

    /// Replaces every grain. Meanwhile `at` still gives the old ones.
    void rework(const std::function<Grain(Vec2 pixel, Grain)>& change) {
        std::vector<Grain> changed(grains_.size());
        // Rows may run at the same time, so `change` must not write to anything shared.
        inParallel(image_.height, [&](int y) {
            for (int x = 0; x < image_.width; ++x) {
                const int index = y * image_.width + x;
                // The half lands on the pixel's centre, so `indexAt` truncates 7.5 back to column
                // 7.
                changed[index] = change(Vec2{x + 0.5, y + 0.5} / scale(), grains_[index]);
            }
        });
        grains_ = std::move(changed);
    }

    Image printed() {
        const auto byte = [](double value) { return static_cast<std::uint8_t>(saturate(value) * 255 + 0.5); };
        std::ranges::transform(grains_, image_.pixels.begin(), [&](const Grain& grain) {
            return Pixel{byte(grain.colour.z), byte(grain.colour.y), byte(grain.colour.x), 255};
        });
        return image_;
    }

private:
    double scale() const { return static_cast<double>(image_.width) / wholeScreen.width(); }
    int indexAt(Vec2 pixel) const {
        return std::clamp(static_cast<int>(pixel.y * scale()), 0, image_.height - 1) * image_.width +
               std::clamp(static_cast<int>(pixel.x * scale()), 0, image_.width - 1);
    }

    // Must stay ahead of `grains_`, whose size is read from it during construction.
    Image image_;
    std::vector<Grain> grains_;
};

void defocus(Negative& negative, double sharpTo) {
    Outline disc;
    for (int index = 0; index < 40; ++index) {
        // The square root spreads the points evenly by area, from 0.11 to 0.99 of the radius.
        disc.push_back(polar(std::sqrt((index + 0.5) / 40), index * 137.50776));
    }
    const auto blur = [&](const Grain& grain) { return widestBlur * saturate(1 - sharpTo / grain.depth); };
    negative.rework([&](Vec2 pixel, Grain grain) {
        // A sharp grain has radius 0, so it meets only itself, fails the strict comparison below
        // and keeps its colour.
        const double radius = blur(grain);
        double count = 1;
        for (const Vec2 offset : disc) {
            // Only what is itself spread this far may reach here, or sharp things would get a halo.
            if (const Grain& other = negative.at(pixel + offset * radius); blur(other) > radius * length(offset)) {
                grain.colour += other.colour;
                ++count;
            }
        }
        grain.colour = grain.colour / count;
        return grain;
    });
}

void streak(Negative& negative, Vec2 towards, double share) {
    constexpr int steps = 20;
    negative.rework([&](Vec2 pixel, Grain grain) {
        if (grain.followed) {
            return grain;
        }
        double count = 1;
        for (int step = -steps; step <= steps; ++step) {
            // Runs from half the share behind the pixel to half ahead; skipping followed grains
            // keeps their colours from leaking into the background.
            if (const Grain& other = negative.at(mix(pixel, towards, share * step / (2 * steps))); !other.followed) {
                grain.colour += other.colour;
                ++count;
            }
        }
        grain.colour = grain.colour / count;
        return grain;
    });
}

/// The colour of a grain as it is seen through a puff.
Vec3 veiled(const Grain& grain, Vec2 pixel, const Puff& puff, const Camera& camera) {
    const double depth = camera.depthOf(puff.centre);
    // The puff is treated as a flat disc at its centre's depth, so one point stands for the whole
    // ray.
    const Vec3 point = camera.position() + camera.through(pixel) * depth;
    const Vec3 offset = (point - puff.centre) / puff.radius;
    if (depth <= 0 || dot(offset, offset) > 1.7) {
        return grain.colour;
    }
    const double billow = layeredNoise(point * (1.7 / puff.radius), 3);
    // The second factor lets a surface sink in gradually: 0 at 0.6 radii before the centre, 0.5
    // level with it, 1 at 0.6 radii beyond.
    const double cover = smoothstep(1, 0.3, length(offset) + 0.3 * billow) *
                         smoothstep(-0.6 * puff.radius, 0.6 * puff.radius, grain.depth - depth);
    const Vec3 colour = Vec3{puff.colour.red, puff.colour.green, puff.colour.blue};
    return mix(grain.colour, colour * (0.94 + 0.13 * offset.y - 0.1 * billow), cover * puff.density);
}

void raiseDust(Negative& negative, std::vector<Puff> puffs, const Camera& camera) {
    // Farthest first, because each puff is laid over the result of those before it.
    std::ranges::stable_sort(puffs, std::greater{}, [&](const Puff& puff) { return camera.depthOf(puff.centre); });
    negative.rework([&](Vec2 pixel, Grain grain) {
        for (const Puff& puff : puffs) {
            grain.colour = veiled(grain, pixel, puff, camera);
        }
        return grain;
    });
}

/// Blacks lift to brown, whites sink to cream, and the corners go first.
Vec3 aged(Vec3 colour, Vec2 pixel) {
    const double grey = dot(colour, {0.32, 0.56, 0.12});
    const Vec3 sepia = mix(Vec3{0.17, 0.08, 0.05}, Vec3{1.08, 0.95, 0.72}, grey);
    const double rim = smoothstep(380, 780, length(pixel - wholeScreen.centre()));
    const double speck = 0.025 * noise({pixel.x * 0.7, pixel.y * 0.7, 0.5});
    return mix(colour, sepia, 0.55 + 0.3 * rim) * (1.03 - 0.25 * rim + speck);
}

} // namespace

Image developed(Image image, const Shot& shot, const Effects& effects) {
    Negative negative(std::move(image), shot);
    if (effects.sharpTo > 0) {
        defocus(negative, effects.sharpTo);
    }
    if (effects.streak > 0) {
        streak(negative, effects.streakTowards, effects.streak);
    }
    // Dust follows blurring and streaking, so neither softens it, and the fade below ages it with
    // the rest.
    raiseDust(negative, effects.puffs, shot.camera);
    negative.rework([&](Vec2 pixel, Grain grain) {
        grain.colour = mix(grain.colour, aged(grain.colour, pixel), effects.fade);
        if (effects.darkFoot > 0) {
            // Reversed edges make the shade grow downwards: with `darkFoot` at 120 it is 0.5 at 70
            // rows above the foot and full from 20.
            const double shade = smoothstep(effects.darkFoot, 20, wholeScreen.bottom - pixel.y);
            grain.colour = mix(grain.colour, Vec3{0.05, 0.04, 0.05}, 0.9 * shade);
        }
        return grain;
    });
    return negative.printed();
}

} // namespace painter
