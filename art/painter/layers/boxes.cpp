/*
 * Turns a grid of worth, one value a cell, into rectangles in screen units. Packer takes the
 * richest region first, cuts one piece in two until there are enough, then trims each piece and
 * gives it a rim. Its searches try a great many regions, which is affordable because Sums answers
 * for a region from four entries of a table that is filled once and then only read.
 */
#include "layers/boxes.h"

// Regions are counted in cells here, until they are handed out.
namespace painter {
namespace {

constexpr Region allCells{0, Probe::columns, 0, Probe::rows};
/// What a cell costs merely by being in a box. It keeps stray glints and the faintest shade out.
constexpr double rent = 0.025;
constexpr int rimCells = 3;
constexpr int smallestCells = 4;

/// Sums of a grid's values over any region, at once.
class Sums {
public:
    // An entry holds the sum of the cells above and to the left of it. The extra row and column
    // stay zero, so the grid's edges need no special case. Each entry builds on its upper and left
    // neighbours, so the loops must run in this order.
    Sums(const Worth& worth, double (*value)(double)) : table_(std::size_t{Probe::columns + 1} * (Probe::rows + 1)) {
        for (int y = 0; y < Probe::rows; ++y) {
            for (int x = 0; x < Probe::columns; ++x) {
                table_[index(x + 1, y + 1)] =
                    value(worth[y * Probe::columns + x]) + upTo(x, y + 1) + upTo(x + 1, y) - upTo(x, y);
            }
        }
    }

    double over(Region r) const {
        return r.empty()
                   ? 0
                   : upTo(r.right, r.bottom) - upTo(r.left, r.bottom) - upTo(r.right, r.top) + upTo(r.left, r.top);
    }

private:
    static int index(int x, int y) { return y * (Probe::columns + 1) + x; }
    double upTo(int x, int y) const { return table_[index(x, y)]; }

    std::vector<double> table_;
};

/// The region with the greatest sum; empty if none is positive.
Region richest(const Sums& sums, Region within) {
    Region best;
    double most = 0;
    for (int top = within.top; top < within.bottom; ++top) {
        for (int bottom = top + 1; bottom <= within.bottom; ++bottom) {
            // A run that sums to nothing or less cannot help what follows, so the next run starts
            // after it. Column sums of 2, -3, 4, 1 give 2, then -1 and a new start, then 4, then
            // 5, which wins.
            for (Region run{within.left, within.left + 1, top, bottom}; run.right <= within.right; ++run.right) {
                if (const double sum = sums.over(run); sum > most) {
                    most = sum;
                    best = run;
                } else if (sum <= 0) {
                    run.left = run.right;
                }
            }
        }
    }
    return best;
}

constexpr std::array sides{std::pair(&Region::left, -1), std::pair(&Region::right, 1), std::pair(&Region::top, -1),
                           std::pair(&Region::bottom, 1)};

class Packer {
public:
    // The first region is sought by gain_, which overlooks harm, so that harm inside it is left
    // for the cuts to remove. Only net_ sets harm against worth.
    explicit Packer(const Worth& worth)
        : wanted_(worth, [](double value) { return value > 0 ? 1.0 : 0.0; }),
          harm_(worth, [](double value) { return std::max(-value, 0.0); }),
          gain_(worth, [](double value) { return std::max(value, 0.0) - rent; }),
          net_(worth, [](double value) { return value - rent; }) {}

    std::vector<Region> pack(int count) const {
        std::vector<Region> pieces{richest(gain_, allCells)};
        while (std::ssize(pieces) < count) {
            splitOne(pieces);
        }
        for (Region& piece : pieces) {
            piece = richest(net_, piece);
            piece = piece.empty() ? harmless() : withRim(piece);
        }
        return pieces;
    }

private:
    double cost(Region region) const { return region.area() * rent + harm_.over(region); }

    // Moves each side inwards until a wanted cell would be lost, then one step back. The exact
    // comparison holds because wanted_ counts whole cells. A region without wanted cells shrinks
    // to a single cell, not to nothing.
    Region tightened(Region region) const {
        for (const auto& [side, outwards] : sides) {
            const double wanted = wanted_.over(region);
            while (!region.empty() && wanted_.over(region) == wanted) {
                region.*side -= outwards;
            }
            region.*side += outwards;
        }
        return region;
    }

    /// Cuts one piece in two where that saves the most; among equal savings, where the halves are most alike.
    void splitOne(std::vector<Region>& pieces) const {
        std::size_t bestPiece = 0;
        std::pair<Region, Region> bestHalves{pieces.front(), {}};
        // A cut never saves less than 0, so any possible cut beats -1. If no piece can be cut, an
        // empty one is added, which ends up as a harmless box.
        double bestSaving = -1;
        for (std::size_t index = 0; index < pieces.size(); ++index) {
            const Region piece = pieces[index];
            for (const auto& [low, high] :
                 {std::pair(&Region::left, &Region::right), std::pair(&Region::top, &Region::bottom)}) {
                for (int line = piece.*low + 1; line < piece.*high; ++line) {
                    std::pair halves{piece, piece};
                    halves.first.*high = halves.second.*low = line;
                    halves = {tightened(halves.first), tightened(halves.second)};
                    // In a row of 10 wanted cells no cut saves rent, but the last term gives
                    // 0.00125 for each cell of the smaller half, so the cut falls in the middle,
                    // with 0.00625.
                    const double saving = cost(piece) - cost(halves.first) - cost(halves.second) +
                                          0.05 * rent * std::min(halves.first.area(), halves.second.area());
                    if (saving > bestSaving) {
                        std::tie(bestSaving, bestPiece, bestHalves) = std::tuple(saving, index, halves);
                    }
                }
            }
        }
        pieces[bestPiece] = bestHalves.first;
        pieces.push_back(bestHalves.second);
    }

    Region withRim(Region region) const {
        for (int step = 0; step < rimCells; ++step) {
            for (const auto& [side, outwards] : sides) {
                Region wider = region;
                wider.*side += outwards;
                wider = wider & allCells;
                // In the worth that needsOf gives, a cell where things would go wrong has a harm
                // of at least 15 and stops this side, while one of mere shade has at most 1.
                region = harm_.over(wider) - harm_.over(region) < 10 ? wider : region;
            }
        }
        return region;
    }

    // Slides a small square along the top rows until it does no harm. At the right edge it stops,
    // whatever the harm there.
    Region harmless() const {
        Region region{0, smallestCells, 0, smallestCells};
        while (harm_.over(region) > 0.01 && region.right < Probe::columns) {
            ++region.left;
            ++region.right;
        }
        return region;
    }

    Sums wanted_, harm_, gain_, net_;
};

} // namespace

std::vector<Region> boxesFor(const Worth& worth, int count) {
    std::vector<Region> boxes = Packer(worth).pack(count);
    for (Region& box : boxes) {
        for (const auto& [side, outwards] : sides) {
            box.*side *= Probe::cellSize;
        }
    }
    return boxes;
}

} // namespace painter
