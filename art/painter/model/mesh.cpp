/*
 * Turns rows of points, flat rings and rings in space into triangles with normals and print
 * coordinates. The grid, face and lid builders append to the same vertex and triangle lists, so
 * one mesh can be built up from several calls, and triangles refer to vertices by their index in
 * the whole mesh. None of them keeps the bounds or the digest up to date. That is left to
 * `finished`, which has to come last and hands the mesh over as constant.
 */
#include "model/mesh.h"

#include "model/digest.h"

namespace painter {
namespace {

bool coincide(Vec3 a, Vec3 b) {
    return dot(a - b, a - b) < 1e-16;
}

// Smooths over the line where a grid closes on itself, and over rows that shrink to a point.
void weld(std::span<Vertex> grid, std::size_t columns) {
    // Both vertices get the sum, which is normalised later. The 0.55 is the cosine of about 57
    // degrees: where the two sides meet more sharply than that, the seam stays a crease.
    const auto share = [](Vertex& a, Vertex& b) {
        if (coincide(a.position, b.position) && dot(normalised(a.normal), normalised(b.normal)) > 0.55) {
            a.normal = b.normal = a.normal + b.normal;
        }
    };
    for (std::size_t column = 0; column < columns; ++column) {
        share(grid[column], grid[grid.size() - columns + column]);
    }
    for (std::size_t start = 0; start < grid.size(); start += columns) {
        const std::span<Vertex> row = grid.subspan(start, columns);
        share(row.front(), row.back());
        // At the tip of a cone each vertex of the shrunken row knows only the faces beside it. The
        // sum over the row gives them all one direction, so the tip shades evenly.
        if (std::ranges::all_of(row,
                                [&](const Vertex& vertex) { return coincide(vertex.position, row[0].position); })) {
            Vec3 sum;
            for (const Vertex& vertex : row) {
                sum += vertex.normal;
            }
            for (Vertex& vertex : row) {
                vertex.normal = sum;
            }
        }
    }
}

// Where the rings' edges enter (x) and leave (y) a level band, from left to right.
Outline crossings(const std::vector<Outline>& rings, double low, double high) {
    const double middle = (low + high) / 2;
    Outline result;
    for (const Outline& ring : rings) {
        for (std::size_t index = 0; index < ring.size(); ++index) {
            const Vec2 a = ring[index];
            const Vec2 b = ring[(index + 1) % ring.size()];
            // Testing against the middle of the band means that a corner lying exactly on a level
            // is never counted twice, and a level edge not at all. It also rules out a division by
            // zero below, as the two ends differ in height.
            if ((a.y < middle) != (b.y < middle)) {
                result.emplace_back(mix(a.x, b.x, (low - a.y) / (b.y - a.y)),
                                    mix(a.x, b.x, (high - a.y) / (b.y - a.y)));
            }
        }
    }
    // Edges that meet in a corner share one end, so sorting by that end alone could tie. The sum
    // of both ends orders them by where they are halfway up the band.
    std::ranges::sort(result, {}, [](Vec2 crossing) { return crossing.x + crossing.y; });
    return result;
}

} // namespace

// Gives back an index and not a reference, since the next vertex may move the whole list.
unsigned Mesh::add(const Vertex& vertex) {
    vertices.push_back(vertex);
    return vertices.size() - 1;
}

// Needs at least two rows and two columns, because the print coordinates divide by one less than
// each count. The first row sets the number of columns; a shorter row makes `at` throw.
void Mesh::addGrid(const std::vector<Path>& rows) {
    const unsigned first = vertices.size();
    const unsigned columns = rows.front().size();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (unsigned column = 0; column < columns; ++column) {
            add({rows[row].at(column), {}, {column / (columns - 1.0), row / (rows.size() - 1.0)}});
        }
    }
    for (unsigned row = 0; row + 1 < rows.size(); ++row) {
        for (unsigned column = 0; column + 1 < columns; ++column) {
            const unsigned a = first + row * columns + column;
            const unsigned b = a + 1;
            const unsigned c = b + columns;
            const unsigned d = a + columns;
            // Large faces outweigh small ones, so that a bevel rounds off without bending the face beside it.
            const Vec3 area =
                cross(vertices[c].position - vertices[a].position, vertices[d].position - vertices[b].position);
            // Quads without area, such as those between a row and its repeat, add neither
            // triangles nor normals. The two copies of the row therefore keep separate normals,
            // which is what makes the crease.
            if (dot(area, area) > 1e-26) {
                for (const unsigned corner : {a, b, c, d}) {
                    vertices[corner].normal += area;
                }
                triangles.push_back({a, b, c});
                triangles.push_back({a, c, d});
            }
        }
    }
    const std::span<Vertex> grid = std::span(vertices).subspan(first);
    // Welding has to come before normalising: until then the length of a normal still carries the
    // area of its faces.
    weld(grid, columns);
    for (Vertex& vertex : grid) {
        vertex.normal = normalised(vertex.normal);
    }
}

void Mesh::addFace(const std::vector<Outline>& rings, const Transform& frame) {
    std::vector<double> levels;
    Bounds extent;
    for (const Outline& ring : rings) {
        for (const Vec2 point : ring) {
            levels.push_back(point.y);
            extent.include({point.x, point.y, 0});
        }
    }
    // With every corner's height among the levels, no edge can bend inside a band. Repeated
    // heights give bands of no height, which are skipped.
    std::ranges::sort(levels);
    const auto corner = [&](double x, double y) {
        const Vec2 uv{(x - extent.low.x) / extent.size().x, (y - extent.low.y) / extent.size().y};
        return add({frame.point({x, y, 0}), frame.z, uv});
    };
    // Between two neighbouring levels the face is a row of trapezoids, however concave or holed it is.
    for (std::size_t index = 0; index + 1 < levels.size(); ++index) {
        const double low = levels[index];
        const double high = levels[index + 1];
        const Outline edges = high - low > 1e-9 ? crossings(rings, low, high) : Outline{};
        // Pairs of crossings bound the filled stretches. A square from 0 to 4 with a hole from 1
        // to 3 gives 0, 1, 3, 4, so 0 to 1 and 3 to 4 are filled.
        for (std::size_t edge = 0; edge + 1 < edges.size(); edge += 2) {
            const unsigned a = corner(edges[edge].x, low);
            const unsigned b = corner(edges[edge + 1].x, low);
            const unsigned c = corner(edges[edge + 1].y, high);
            const unsigned d = corner(edges[edge].y, high);
            triangles.push_back({a, b, c});
            triangles.push_back({a, c, d});
        }
    }
}

void Mesh::addLid(const Path& ring) {
    Vec3 centre;
    Vec3 area;
    for (std::size_t index = 0; index < ring.size(); ++index) {
        centre += ring[index] / static_cast<double>(ring.size());
        area += cross(ring[index] - ring[0], ring[(index + 1) % ring.size()] - ring[0]);
    }
    // Also catches an empty ring, whose area stays zero.
    if (length(area) < 1e-12) {
        return;
    }
    const Vec3 normal = normalised(area);
    const unsigned hub = add({centre, normal, {}});
    for (unsigned index = 0; index < ring.size(); ++index) {
        const unsigned next = (index + 1) % ring.size();
        // The ring follows the hub directly, so `next` may name a vertex that is only added in the
        // next round. With the hub at 10 and four points, the last triangle is 10, 14, 11.
        triangles.push_back({hub, add({ring[index], normal, {}}), hub + 1 + next});
    }
}

std::shared_ptr<const Mesh> finished(Mesh mesh) {
    mesh.bounds = {};
    for (const Vertex& vertex : mesh.vertices) {
        mesh.bounds.include(vertex.position);
    }
    mesh.digest = Digest().addBytes(std::as_bytes(std::span(mesh.vertices))).add(mesh.triangles.size()).value();
    return std::make_shared<const Mesh>(std::move(mesh));
}

} // namespace painter
