#pragma once

#include "staging/scene.h"

namespace painter {

/// A quick, coarse impression of a scene: enough to tell where two states differ, and where a link's subject is seen.
/// It divides the screen into cells, and looks at what stands in each at four points.
class Probe {
public:
    static constexpr int cellSize = 4;
    static constexpr int pointSize = 2;
    static constexpr int columns = wholeScreen.right / cellSize;
    static constexpr int rows = wholeScreen.bottom / cellSize;
    static constexpr int cells = columns * rows;

    static Region regionOf(int cell) {
        return {cell % columns * cellSize, (cell % columns + 1) * cellSize, cell / columns * cellSize,
                (cell / columns + 1) * cellSize};
    }
    static int cellAt(int x, int y) { return y / cellSize * columns + x / cellSize; }

    explicit Probe(const Scene&);

    /// Whether other things stand in a cell, or the same in other paint.
    bool differsInSubstance(const Probe& other, int cell) const;
    /// How much the cell's colour differs, from 0 to 255. Shadows count here too.
    int differenceInShade(const Probe& other, int cell) const;
    const Image& shade() const { return shade_; }
    /// The screen positions at which each link's subject is seen.
    const std::map<story::LinkId, Outline>& subjects() const { return subjects_; }
    /// How many points see each mark of a story thing and its look.
    const std::map<std::string, int>& depictions() const { return depictions_; }
    const Remarks& remarks() const { return remarks_; }

private:
    struct Point {
        float depth = 0;
        std::uint32_t paint = 0;
    };

    Point look(const Scene&, Vec2 pixel);

    Image shade_;
    std::vector<Point> points_;
    std::map<story::LinkId, Outline> subjects_;
    std::map<std::string, int> depictions_;
    Remarks remarks_;
};

/// The largest difference in any channel.
int difference(Pixel, Pixel);

/// The rectangle that suits a subject seen at these points: a little larger, and never too small for a finger.
Region rectangleAround(const Outline& points);

} // namespace painter
