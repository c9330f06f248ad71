#include "model/shapes.h"

#include "model/mesh.h"
#include "model/random.h"

#include <stdexcept>

namespace painter {
namespace {

constexpr double creaseCosine = 0.79;

double bevelFor(double asked, double thinnest, double share = 0.12) {
    return std::min(asked < 0 ? std::min(thinnest * share, 0.02) : asked, thinnest * 0.499);
}

int sidesFor(double radius) {
    return radius < 0.012 ? 12 : radius < 0.06 ? 20 : radius < 0.25 ? 32 : 48;
}

Model gridModel(const std::vector<Path>& rows, const Material& material) {
    Mesh mesh;
    mesh.addGrid(rows);
    return {finished(std::move(mesh)), material};
}

template <class Point>
std::vector<Point> withoutRepeats(std::vector<Point> points, Ends ends) {
    const auto same = [](Point a, Point b) { return length(a - b) < 1e-8; };
    points.erase(std::unique(points.begin(), points.end(), same), points.end());
    if (ends == Ends::Closed && points.size() > 1 && same(points.front(), points.back())) {
        points.pop_back();
    }
    return points;
}

// The indices of the points in order, with each sharp corner twice. A closed outline comes back to its start.
std::vector<std::size_t> creasedOrder(const Outline& points, Ends ends) {
    std::vector<std::size_t> order{0};
    const std::size_t count = points.size();
    for (std::size_t index = 1; index < count; ++index) {
        order.push_back(index);
        const Vec2 ahead = normalised(points[(index + 1) % count] - points[index]);
        const bool last = ends == Ends::Open && index + 1 == count;
        if (!last && dot(normalised(points[index] - points[index - 1]), ahead) < creaseCosine) {
            order.push_back(index);
        }
    }
    if (ends == Ends::Closed) {
        order.push_back(0);
    }
    return order;
}

Mesh turned(const Outline& outline, int sides, double degrees) {
    const Outline profile = withoutRepeats(outline, Ends::Open);
    Path unitRing;
    for (int side = 0; side <= sides; ++side) {
        unitRing.push_back(around(1, degrees * (static_cast<double>(side) / sides - 0.5)));
    }
    std::vector<Path> rows;
    for (const std::size_t index : creasedOrder(profile, Ends::Open)) {
        for (Vec3& point : rows.emplace_back(unitRing)) {
            point = point * profile[index].x + Vec3{0, profile[index].y, 0};
        }
    }
    Mesh mesh;
    mesh.addGrid(rows);
    const auto [lowest, highest] = std::ranges::minmax(profile, {}, &Vec2::y);
    for (Vertex& vertex : mesh.vertices) {
        vertex.uv.y = (vertex.position.y - lowest.y) / std::max(highest.y - lowest.y, 1e-9);
    }
    return mesh;
}

// The ring with its edges moved to their left.
Outline inset(const Outline& ring, double distance) {
    Outline result;
    for (std::size_t index = 0; index < ring.size(); ++index) {
        const Vec2 in = normalised(ring[index] - ring[(index + ring.size() - 1) % ring.size()]);
        const Vec2 out = normalised(ring[(index + 1) % ring.size()] - ring[index]);
        const Vec2 mitre = Vec2{-in.y - out.y, in.x + out.x} / std::max(1 + dot(in, out), 0.4);
        result.push_back(ring[index] + mitre * distance);
    }
    return result;
}

double areaOf(const Outline& ring) {
    double twice = 0;
    for (std::size_t index = 0; index < ring.size(); ++index) {
        const Vec2 next = ring[(index + 1) % ring.size()];
        twice += ring[index].x * next.y - ring[index].y * next.x;
    }
    return twice / 2;
}

Model swept(const Outline& outline, const Path& course, Ends ends, double endScale, const Material& material) {
    const Outline section = withoutRepeats(outline, Ends::Closed);
    const Path path = withoutRepeats(course, ends);
    const int count = static_cast<int>(path.size());
    if (count < 2) {
        return {};
    }
    const auto point = [&](int index) {
        return path[ends == Ends::Closed ? (index + count) % count : std::clamp(index, 0, count - 1)];
    };
    const std::vector<std::size_t> order = creasedOrder(section, Ends::Closed);
    std::vector<Path> rows;
    Vec3 across = perpendicular(normalised(path[1] - path[0]));
    for (int index = 0; index < count; ++index) {
        const Vec3 along =
            normalised(normalised(point(index + 1) - point(index)) + normalised(point(index) - point(index - 1)));
        across = normalised(across - along * dot(across, along));
        const Vec3 up = cross(along, across);
        const double scale = mix(1, endScale, index / (count - 1.0));
        Path& row = rows.emplace_back();
        for (const std::size_t corner : order) {
            row.push_back(path[index] + (across * section[corner].x + up * section[corner].y) * scale);
        }
    }
    Mesh mesh;
    if (ends == Ends::Closed) {
        rows.push_back(rows.front());
    } else {
        mesh.addLid(rows.front());
        mesh.addLid(rows.back());
    }
    mesh.addGrid(rows);
    return {finished(std::move(mesh)), material};
}

Outline tubeSection(double radius) {
    return circle(radius, {}, radius < 0.02 ? 10 : 16);
}

// Curves each column of a grid, and gives the columns back as rows.
std::vector<Path> curvedAcross(const std::vector<Path>& rows) {
    std::vector<Path> columns(rows.at(0).size());
    for (const Path& row : rows) {
        if (row.size() != columns.size()) {
            throw std::runtime_error("every rib of a loft or skin needs the same number of points");
        }
        for (std::size_t column = 0; column < row.size(); ++column) {
            columns[column].push_back(row[column]);
        }
    }
    for (Path& column : columns) {
        column = curvedPath(column, Ends::Open, rows.size() > 24 ? 2 : 5);
    }
    return columns;
}

void addBoxFace(Mesh& mesh, Vec3 size, double bevel, Vec3 right, Vec3 up) {
    const Vec3 out = cross(right, up);
    const Vec3 core = size / 2 - Vec3{bevel, bevel, bevel};
    // Across a face: how far the normal leans at each line of the grid, up to 45 degrees where the next face begins.
    const std::vector<double> leans = bevel > 0.021 ? std::vector{1.0, 0.58, 0.27, 0.0} : std::vector{1.0, 0.0};
    const unsigned lines = 2 * leans.size();
    const auto side = [&](unsigned line) { return line < leans.size() ? -1.0 : 1.0; };
    const auto lean = [&](unsigned line) { return side(line) * leans[std::min(line, lines - 1 - line)]; };
    for (unsigned row = 0; row < lines; ++row) {
        for (unsigned column = 0; column < lines; ++column) {
            const Vec3 normal = normalised(out + right * lean(column) + up * lean(row));
            const Vec3 point = (out + right * side(column) + up * side(row)) * core + normal * bevel;
            const Vec2 uv{0.5 + dot(point, right) / std::abs(dot(size, right)),
                          0.5 + dot(point, up) / std::abs(dot(size, up))};
            const unsigned index = mesh.add({point + Vec3{0, size.y / 2, 0}, normal, uv});
            if (row > 0 && column > 0) {
                mesh.triangles.push_back({index - lines - 1, index - lines, index});
                mesh.triangles.push_back({index - lines - 1, index, index - 1});
            }
        }
    }
}

} // namespace

Model box(Vec3 size, const Material& material, double bevel) {
    size = {std::max(std::abs(size.x), 1e-5), std::max(std::abs(size.y), 1e-5), std::max(std::abs(size.z), 1e-5)};
    bevel = bevelFor(bevel, std::min({size.x, size.y, size.z}));
    Mesh mesh;
    for (const Vec3 right : {Vec3{1, 0, 0}, Vec3{0, 0, -1}, Vec3{-1, 0, 0}, Vec3{0, 0, 1}}) {
        addBoxFace(mesh, size, bevel, right, {0, 1, 0});
    }
    addBoxFace(mesh, size, bevel, {1, 0, 0}, {0, 0, -1});
    addBoxFace(mesh, size, bevel, {1, 0, 0}, {0, 0, 1});
    return {finished(std::move(mesh)), material};
}

Model cylinder(double radius, double height, const Material& material, double bevel) {
    bevel = bevelFor(bevel, std::min(2 * radius, height), 0.06);
    const int points = bevel > 0.01 ? 5 : 2;
    return lathe(joined({{{0, 0}},
                         arc({radius - bevel, bevel}, bevel, -90, 0, points),
                         arc({radius - bevel, height - bevel}, bevel, 0, 90, points),
                         {{0, height}}}),
                 material);
}

Model cone(double bottomRadius, double topRadius, double height, const Material& material) {
    return lathe({{0, 0}, {bottomRadius, 0}, {std::max(topRadius, 1e-4), height}, {0, height}}, material);
}

Model pipe(double radius, double wall, double height, const Material& material) {
    const double bore = radius - wall;
    return lathe({{bore, 0}, {radius, 0}, {radius, height}, {bore, height}, {bore, 0}}, material);
}

Model prism(int sides, double radius, double height, const Material& material) {
    return extrusion(circle(radius, {}, sides), height, material).tilt(-90).at(0, height / 2, 0);
}

Model lathe(const Outline& profile, const Material& material, double degrees) {
    const int sides = sidesFor(std::ranges::max(profile, {}, &Vec2::x).x);
    return {finished(turned(profile, sides, degrees)), material};
}

Model helix(double radius, double height, double turns, double wireRadius, const Material& material) {
    const int steps = std::max(2, static_cast<int>(turns * 18));
    Path path;
    for (int step = 0; step <= steps; ++step) {
        path.push_back(around(radius, 360 * turns * step / steps, height * step / steps));
    }
    return sweep(tubeSection(wireRadius), path, material);
}

Model rock(Vec3 size, int seed, const Material& material) {
    Random random(seed);
    Path cuts;
    while (cuts.size() < 16) {
        const double distance = random.range(0.62, 0.92);
        cuts.push_back(normalised(random.within({1, 1, 1})) / distance);
    }
    const Vec3 offset = random.within({8, 8, 8});
    const auto point = [&](double u, double v) {
        const Vec3 direction = around(sine(180 * v), 360 * u, -cosine(180 * v));
        double nearness = 1;
        for (const Vec3 cut : cuts) {
            nearness = std::max(nearness, dot(direction, cut));
        }
        return (direction * ((0.6 + 0.03 * noise(direction * 2 + offset)) / nearness) + Vec3{0, 0.38, 0}) * size;
    };
    const int rows = length(size) < 0.3 ? 7 : 16;
    return surface(point, rows * 3 / 2, rows, material);
}

Model sphere(double radius, const Material& material) {
    return lathe(arc({0, 0}, radius, -90, 90, sidesFor(radius) / 2 + 1), material);
}

Model ellipsoid(Vec3 radii, const Material& material) {
    const double longest = std::max({radii.x, radii.y, radii.z});
    return sphere(longest, material).scale(radii.x / longest, radii.y / longest, radii.z / longest);
}

Model torus(double radius, double tubeRadius, const Material& material, double degrees) {
    return lathe(arc({radius, 0}, tubeRadius, -180, 180, tubeRadius < 0.02 ? 11 : 19), material, degrees);
}

Model extrusion(const Outline& outline, double depth, const Material& material, double bevel) {
    return extrusion(outline, {}, depth, material, bevel);
}

Model extrusion(const Outline& outline, const std::vector<Outline>& holes, double depth, const Material& material,
                double bevel) {
    bevel = bevel < 0 ? std::min(bevelFor(bevel, depth), 0.02 * std::sqrt(std::abs(areaOf(outline))))
                      : bevelFor(bevel, depth);
    std::vector<Outline> rings{outline};
    rings.insert(rings.end(), holes.begin(), holes.end());
    const Outline wall =
        joined({arc({-bevel, bevel - depth / 2}, bevel, -90, 0, 4), arc({-bevel, depth / 2 - bevel}, bevel, 0, 90, 4)});
    Mesh mesh;
    for (Outline& ring : rings) {
        ring = withoutRepeats(ring, Ends::Closed);
        if ((areaOf(ring) > 0) != (&ring == rings.data())) {
            std::ranges::reverse(ring);
        }
        const std::vector<std::size_t> order = creasedOrder(ring, Ends::Closed);
        std::vector<Path> rows;
        for (const Vec2 step : wall) {
            const Outline moved = inset(ring, -step.x);
            Path& row = rows.emplace_back();
            for (const std::size_t index : order) {
                row.emplace_back(moved[index].x, moved[index].y, step.y);
            }
        }
        mesh.addGrid(rows);
        ring = inset(ring, bevel);
    }
    for (Vertex& vertex : mesh.vertices) {
        vertex.uv = {};
    }
    mesh.addFace(rings, {.origin = {0, 0, depth / 2}});
    mesh.addFace(rings, {.z = {0, 0, -1}, .origin = {0, 0, -depth / 2}});
    return {finished(std::move(mesh)), material};
}

Model panel(const Canvas& canvas, double width, const Material& material) {
    const Vec3 size{width, width * canvas.size().y / canvas.size().x, 0};
    return surface(
        [&](double u, double v) {
            return Vec3{u - 0.5, v - 0.5, 0} * size;
        },
        1, 1, material.coloured(material.colour.opacity(0)).printed(canvas));
}

Model block(Vec3 corner, Vec3 opposite, const Material& material, double bevel) {
    const Vec3 centre = (corner + opposite) / 2;
    return box(opposite - corner, material, bevel).at(centre.x, std::min(corner.y, opposite.y), centre.z);
}

Model rod(Vec3 from, Vec3 to, double radius, const Material& material) {
    const double height = std::max(length(to - from), 1e-6);
    const Outline profile{{0, 0}, {radius, 0}, {radius, height}, {0, height}};
    return Model(finished(turned(profile, sidesFor(radius * 0.6), 360)), material).aim(to - from).at(from);
}

Model beam(Vec3 from, Vec3 to, double width, double height, const Material& material) {
    if (from == to) {
        return {};
    }
    const Vec3 along = normalised(to - from);
    const Vec3 across = perpendicular(along);
    return Part(box({width, length(to - from), height}, material), {across, along, cross(across, along), from});
}

Model capsule(Vec3 from, Vec3 to, double radius, const Material& material) {
    const Outline profile = joined({arc({0, 0}, radius, -90, 0, 7), arc({0, length(to - from)}, radius, 0, 90, 7)});
    return lathe(profile, material).aim(to - from).at(from);
}

Model tube(const Path& path, double radius, const Material& material, Ends ends) {
    return sweep(tubeSection(radius), curvedPath(path, ends, path.size() > 24 ? 2 : 6), material, ends);
}

Model bentTube(const Path& path, double radius, double bendRadius, const Material& material, Ends ends) {
    return sweep(tubeSection(radius), roundedPath(path, bendRadius, ends), material, ends);
}

Model taperedTube(const Path& path, double startRadius, double endRadius, const Material& material) {
    const double radius = std::max(startRadius, 1e-5);
    return swept(tubeSection(radius), curvedPath(path), Ends::Open, endRadius / radius, material);
}

Model sweep(const Outline& section, const Path& path, const Material& material, Ends ends) {
    return swept(section, path, ends, 1, material);
}

Model loft(const std::vector<Path>& ribs, const Material& material) {
    std::vector<Path> stringers = curvedAcross(ribs);
    stringers.push_back(stringers.front());
    Mesh mesh;
    mesh.addGrid(stringers);
    mesh.addLid(ribs.front());
    mesh.addLid(ribs.back());
    return {finished(std::move(mesh)), material};
}

Model skin(const std::vector<Path>& rows, const Material& material) {
    return gridModel(curvedAcross(curvedAcross(rows)), material);
}

Model surface(const std::function<Vec3(double, double)>& point, int columns, int rows, const Material& material) {
    std::vector<Path> grid(rows + 1);
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            grid[row].push_back(point(static_cast<double>(column) / columns, static_cast<double>(row) / rows));
        }
    }
    return gridModel(grid, material);
}

Model facet(const Path& corners, const Material& material) {
    Mesh mesh;
    mesh.addLid(corners);
    return {finished(std::move(mesh)), material};
}

} // namespace painter
