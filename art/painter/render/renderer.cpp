/*
 * Cuts the wanted regions into tiles and paints these in parallel. For each tile, the constructor
 * traces a grid of samples with a rim and smooths the light they gathered, then `develop` adds ink
 * lines, grades the colours and averages samples into pixels. The tracer gathers light with a few
 * rays per sample, so the result is grainy until neighbours are averaged. Surface colour is kept
 * apart from gathered light, so the smoothing does not blur textures.
 */
#include "render/renderer.h"

#include "model/random.h"
#include "render/parallel.h"

namespace painter {
namespace {

// The side of a tile to aim for, in samples and without the rim.
constexpr int tileSamples = 192;
/// Soft light is averaged over the 8 x 8 samples in which its directions repeat, sunlight over 4 x 4.
constexpr int softRadius = 4;
// Has to match the 4 x 4 repeat of the sun directions that the tracer picks.
constexpr int sunRadius = 2;
// The wide averages use up the outer 4 samples of the rim and the narrow ones the next 2. Ink
// lines look outwards by at most this much too.
constexpr int margin = softRadius + 2;

/// A function of 0 and up that is too slow to work out for every sample.
class Curve {
public:
    // Knots lie at the squares of even steps, so they crowd near 0. With an end of 8, knot 256 of
    // 512 holds the function at 2.
    Curve(double (*function)(double), double end) : end_(end) {
        for (int index = 0; index <= steps; ++index) {
            values_[index] = function(end * index * index / (steps * steps));
        }
    }

    double operator()(double x) const {
        // The root undoes the squared spacing, so 2 of 8 leads back to place 256. Taking a little
        // off `steps` keeps `index + 1` inside the table when x is at or past the end; larger x
        // gives the last value.
        const double place = std::sqrt(saturate(x / end_)) * (steps - 1e-6);
        const int index = static_cast<int>(place);
        return mix(values_[index], values_[index + 1], place - index);
    }

private:
    static constexpr int steps = 512;
    double end_;
    std::array<double, steps + 1> values_;
};

/// From light to what the screen shows. Bright colours roll off as on film, but keep most of their hue, and the
/// darkest shadows are lifted towards blue.
Vec3 graded(Vec3 light) {
    // Static, so each table is filled once, and the language makes that safe when several threads
    // arrive together.
    static const Curve film([](double x) { return 1 - std::exp(-1.6 * std::pow(x, 1.14)); }, 8);
    // The standard sRGB encoding. Its table ends at 1, which also caps the result at 1.
    static const Curve encode(
        [](double x) { return x <= 0.0031308 ? 12.92 * x : 1.055 * std::pow(x, 1 / 2.4) - 0.055; }, 1);
    // The floor keeps the division by `peak` defined for black.
    const double peak = std::max({light.x, light.y, light.z, 1e-6});
    // Rolling off each channel alone bleaches bright colours, while scaling all three by the peak
    // keeps their hue. The second has a 45% share up to a peak of 1 and none from 3.5 on.
    const Vec3 rolled = mix({film(light.x), film(light.y), film(light.z)}, light * (film(peak) / peak),
                            0.45 * smoothstep(3.5, 1, peak));
    const Vec3 lifted = rolled + Vec3{0.0006, 0.001, 0.003} * (1 - film(peak));
    return {encode(lifted.x), encode(lifted.y), encode(lifted.z)};
}

/// A block of samples with a rim of spare ones, so that every sample inside has all its neighbours.
class Tile {
public:
    /// `samples` is working memory, which is slow to come by and so is handed from tile to tile.
    Tile(const Shot& shot, Film film, Region pixels, std::vector<Sample>& samples)
        : shot_(shot), film_(film), pixels_(pixels), tracer_(shot, film.scale() * film.samples),
          columns_(pixels.width() * film.samples + 2 * margin), rows_(pixels.height() * film.samples + 2 * margin),
          samples_(samples) {
        // Clearing keeps the capacity, so later tiles on the same thread rarely allocate.
        samples_.clear();
        samples_.reserve(static_cast<std::size_t>(columns_) * rows_);
        for (int row = 0; row < rows_; ++row) {
            for (int column = 0; column < columns_; ++column) {
                // Samples are numbered across the whole film, not within the tile, so the dither
                // pattern and the traced rays are the same whichever tile asks. At the film's left
                // and top edges the numbers go down to -6.
                samples_.push_back(tracer_.sample(pixels.left * film.samples - margin + column,
                                                  pixels.top * film.samples - margin + row));
            }
        }
        // Two wide passes, along rows and then columns, do the work of one square average. Each
        // pass covers only samples whose neighbours the pass before has finished, so the areas
        // shrink in this order. The last two passes have a sun radius of 0, which leaves `sunSeen`
        // as it is.
        average(1, softRadius, sunRadius, {softRadius, columns_ - softRadius, 0, rows_});
        average(columns_, softRadius, sunRadius, {softRadius, columns_ - softRadius, softRadius, rows_ - softRadius});
        average(1, 2, 0, {margin, columns_ - margin, softRadius, rows_ - softRadius});
        average(columns_, 2, 0, {margin, columns_ - margin, margin, rows_ - margin});
    }

    void develop(Image& image) const {
        for (int y = pixels_.top; y < pixels_.bottom; ++y) {
            for (int x = pixels_.left; x < pixels_.right; ++x) {
                image.at(x, y) = pixel(x, y);
            }
        }
    }

private:
    /// How far `other` lies off the plane of `sample`, in widths of a sample. Negative is behind.
    double offPlane(const Sample& sample, const Sample& other) const {
        // A sample's width grows with depth, so dividing by it makes the same limits fit near and
        // far things. `sample` needs a depth above 0.
        return dot(other.point - sample.point, sample.normal) / (sample.depth * tracer_.spread());
    }

    Gathered averaged(const Sample* sample, int stride, int soft, int sun) const {
        Gathered sum;
        double softWeight = 0;
        double sunWeight = 0;
        for (int step = -soft; step <= soft; ++step) {
            const Sample& other = sample[static_cast<std::ptrdiff_t>(step) * stride];
            // Neighbours on another surface are left out, so that light does not leak across
            // edges. The sample itself passes both tests, which keeps the weights above 0.
            if (dot(sample->normal, other.normal) < 0.8 || std::abs(offPlane(*sample, other)) > 2.5) {
                continue;
            }
            // The two ends are the same place in the pattern, so they count as one.
            const double weight = std::abs(step) == soft ? 0.5 : 1;
            sum.soft += other.gathered.soft * weight;
            sum.lampsSeen += other.gathered.lampsSeen * weight;
            softWeight += weight;
            // With a soft radius of 4 and a sun radius of 2, the sun weights are 0.5, 1, 1, 1, 0.5
            // and the outer steps count for nothing.
            const double sunShare = std::abs(step) < sun ? 1 : std::abs(step) == sun ? 0.5 : 0;
            sum.sunSeen += other.gathered.sunSeen * sunShare;
            sunWeight += sunShare;
        }
        return {sum.soft / softWeight, sum.lampsSeen / softWeight, sum.sunSeen / sunWeight};
    }

    /// Averages the gathered light along rows or columns, among samples that lie on the same surface.
    void average(int stride, int soft, int sun, Region area) {
        const bool alongRows = stride == 1;
        const int lines = alongRows ? area.height() : area.width();
        // Results wait here until the whole line is done, since each sample needs its neighbours'
        // values from before this pass.
        std::vector<Gathered> line(alongRows ? area.width() : area.height());
        for (int index = 0; index < lines; ++index) {
            Sample* first = &samples_[area.top * columns_ + area.left + index * (alongRows ? columns_ : 1)];
            for (std::size_t step = 0; step < line.size(); ++step) {
                const Sample* sample = first + step * stride;
                line[step] = sample->depth > 0 ? averaged(sample, stride, soft, sun) : Gathered{};
            }
            for (std::size_t step = 0; step < line.size(); ++step) {
                first[step * stride].gathered = line[step];
            }
        }
    }

    /// Whether `other` lies beyond an outline that belongs to `sample`.
    bool standsBefore(const Sample& sample, const Sample& other, int apart) const {
        if (other.depth <= 0) {
            return true;
        }
        // A floor seen at a shallow angle leaps in depth from sample to sample but stays on its
        // plane. Asking for distance off both planes spares it a line.
        return other.depth > sample.depth + 6 * apart * sample.depth * tracer_.spread() &&
               std::abs(offPlane(sample, other)) > 2.0 * apart && std::abs(offPlane(other, sample)) > 1.0 * apart;
    }

    /// Firm lines around things, and lighter ones along creases and where two shapes meet.
    double ink(const Sample* sample) const {
        const double density = film_.scale() * film_.samples;
        // `density` counts samples per unit of the content space, so lines keep about the same
        // width on any film: 2 samples for the final film, 1 for the preview. The upper limit
        // keeps `stride * width` inside the rim.
        const int width = std::clamp(static_cast<int>(std::lround(density)), 1, margin);
        double strength = 0;
        for (const std::ptrdiff_t stride : {1, -1, columns_, -columns_}) {
            const Sample& next = sample[stride];
            // An outline is drawn only on the nearer side of a gap in depth.
            if (sample->depth > 0 &&
                (standsBefore(*sample, next, 1) || standsBefore(*sample, sample[stride * width], width))) {
                strength = 1;
            } else if (next.shape != sample->shape && !(next.depth > 0 && standsBefore(next, *sample, 1))) {
                strength = std::max(strength, 0.62 * std::min(next.ink + 0.3, 1.0));
            } else if (next.shape == sample->shape && sample->depth > 0) {
                // Creases start where the normals' dot product falls below 0.85 and are full at
                // 0.55.
                strength = std::max(strength, 0.55 * smoothstep(0.85, 0.55, dot(sample->normal, next.normal)));
            }
        }
        // Coarse films get fainter lines, as one of their samples covers more: the preview's
        // density of 0.625 gives a factor of 0.54, the final film's 2 gives 1.
        return strength * sample->ink * std::min(1.0, 0.2 + 0.55 * density);
    }

    Pixel pixel(int x, int y) const {
        // Measured in half diagonals, so it is 0 in the middle and 1 in a corner. The default
        // vignette of 0.2 leaves a corner 1 - 0.28 = 0.72 of the exposure.
        const Vec2 offCentre = (Vec2{x, y} / film_.scale() - wholeScreen.centre()) / length(wholeScreen.centre());
        const double exposure =
            shot_.lighting.exposure * (1 - shot_.lighting.vignette * 1.4 * dot(offCentre, offCentre));
        Vec3 sum;
        double alpha = 0;
        for (int index = 0; index < film_.samples * film_.samples; ++index) {
            const int column = (x - pixels_.left) * film_.samples + index % film_.samples + margin;
            const int row = (y - pixels_.top) * film_.samples + index / film_.samples + margin;
            const Sample& sample = samples_[row * columns_ + column];
            const Gathered& gathered = sample.gathered;
            Vec3 light = sample.steady + sample.bySoft * gathered.soft + sample.bySun * gathered.sunSeen +
                         sample.byLamps * gathered.lampsSeen;
            if (sample.ink > 0) {
                // The root strengthens faint lines: an ink of 0.25 already mixes in about half of
                // the dark colour.
                light = mix(light, light * Vec3{0.05, 0.04, 0.045} + Vec3{0.008, 0.005, 0.005},
                            std::sqrt(ink(&sample)) * 0.98);
            }
            // Each sample is graded before the sum, so a very bright one cannot swamp its pixel
            // and edges stay smooth. The colour is multiplied by alpha, which is the form that
            // Cairo's ARGB32 takes.
            sum += graded(light * exposure) * sample.alpha;
            alpha += sample.alpha;
        }
        const auto byte = [&](double value) {
            return static_cast<std::uint8_t>(value * 255 / (film_.samples * film_.samples) + 0.5);
        };
        return {byte(sum.z), byte(sum.y), byte(sum.x), byte(alpha)};
    }

    const Shot& shot_;
    Film film_;
    Region pixels_;
    Tracer tracer_;
    int columns_, rows_;
    std::vector<Sample>& samples_;
};

} // namespace

void render(const Shot& shot, Film film, const std::vector<Region>& regions, Image& image) {
    std::vector<Region> tiles;
    for (const Region& wanted : regions) {
        const Region region = wanted & film.whole();
        // Rounded up. The full final film is 2560 x 1440 samples, which makes 14 x 8 tiles.
        const int across = (region.width() * film.samples + tileSamples - 1) / tileSamples;
        const int down = (region.height() * film.samples + tileSamples - 1) / tileSamples;
        // A region off the film can come out with negative width and height, whose product would
        // pass for a count, hence the test for emptiness.
        for (int index = 0; index < across * down && !region.empty(); ++index) {
            // Multiplying before dividing lets neighbouring tiles share their edges exactly, with
            // no gap or overlap.
            const auto x = [&](int column) { return region.left + region.width() * column / across; };
            const auto y = [&](int row) { return region.top + region.height() * row / down; };
            tiles.push_back({x(index % across), x(index % across + 1), y(index / across), y(index / across + 1)});
        }
    }
    inParallel(static_cast<int>(tiles.size()), [&](int index) {
        // One buffer per worker thread, reused for each tile that thread paints.
        thread_local std::vector<Sample> samples;
        Tile(shot, film, tiles[index], samples).develop(image);
    });
}

Image render(const Shot& shot, Film film) {
    Image image(film.width, film.height());
    render(shot, film, {film.whole()}, image);
    return image;
}

} // namespace painter
