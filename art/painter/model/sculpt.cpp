#include "model/sculpt.h"

#include "model/node.h"
#include "model/random.h"

#include <unordered_map>

namespace painter {
namespace {

using Field = std::function<double(Vec3)>;
using Triangle = std::array<unsigned, 3>;
using Rework = std::function<Mesh(const Mesh&, const Transform&)>;

double smoothMinimum(double a, double b, double blend) {
    const double overlap = std::max(blend - std::abs(a - b), 0.0) / std::max(blend, 1e-9);
    return std::min(a, b) - overlap * overlap * blend / 4;
}

Vertex between(const Vertex& a, const Vertex& b, double share) {
    return {mix(a.position, b.position, share), normalised(mix(a.normal, b.normal, share)), mix(a.uv, b.uv, share)};
}

// Halves long edges. Whether an edge is halved depends on that edge alone, so neighbours agree and no cracks open.
Mesh refined(const Mesh& source, const Transform& transform, double detail) {
    Mesh mesh{.vertices = source.vertices};
    std::unordered_map<std::uint64_t, unsigned> middles;
    std::vector<Triangle> pending = source.triangles;
    const auto span = [&](unsigned a, unsigned b) {
        return length(transform.direction(mesh.vertices[a].position - mesh.vertices[b].position));
    };
    while (!pending.empty()) {
        Triangle triangle = pending.back();
        pending.pop_back();
        const std::array spans{span(triangle[0], triangle[1]), span(triangle[1], triangle[2]),
                               span(triangle[2], triangle[0])};
        const auto longest = std::ranges::max_element(spans);
        if (!(*longest > detail)) {
            mesh.triangles.push_back(triangle);
            continue;
        }
        std::ranges::rotate(triangle, triangle.begin() + (longest - spans.begin()));
        const auto [a, b, c] = triangle;
        const auto [middle, fresh] = middles.try_emplace(std::uint64_t{std::min(a, b)} << 32 | std::max(a, b));
        if (fresh) {
            middle->second = mesh.add(between(mesh.vertices[a], mesh.vertices[b], 0.5));
        }
        pending.push_back({a, middle->second, c});
        pending.push_back({middle->second, b, c});
    }
    return mesh;
}

Model reworked(const Model& model, const Rework& rework, const Transform& transform = {}) {
    Node node = model.node();
    if (node.mesh) {
        node.mesh = finished(rework(*node.mesh, transform));
    }
    for (Part& part : node.parts) {
        part = part.holding(reworked(part.model(), rework, transform * part.transform()));
    }
    return Model(std::move(node));
}

void addClipped(Mesh& mesh, const std::array<Vertex, 3>& corners, const std::array<double, 3>& distances) {
    const unsigned first = mesh.vertices.size();
    for (int corner = 0; corner < 3; ++corner) {
        const int next = (corner + 1) % 3;
        if (distances[corner] >= 0) {
            mesh.add(corners[corner]);
        }
        if ((distances[corner] >= 0) != (distances[next] >= 0)) {
            mesh.add(
                between(corners[corner], corners[next], distances[corner] / (distances[corner] - distances[next])));
        }
    }
    for (unsigned index = first + 2; index < mesh.vertices.size(); ++index) {
        mesh.triangles.push_back({first, index - 1, index});
    }
}

/// Skins a field: one vertex in each cell that the surface passes through, one quad across each edge that it cuts.
class SurfaceNet {
public:
    SurfaceNet(const Field& field, const Bounds& bounds, int cells) : field_(field) {
        const Vec3 size = bounds.size();
        cell_ = std::max({size.x, size.y, size.z}) / cells;
        origin_ = bounds.low - Vec3{2, 2, 2} * cell_;
        const auto count = [&](int axis) { return static_cast<int>(size[axis] / cell_) + 6; };
        strides_ = {1, count(0), count(0) * count(1)};
        values_.resize(static_cast<std::size_t>(strides_[2]) * count(2));
        for (int index = 0; index < std::ssize(values_); ++index) {
            // Far from the surface only the sign matters, and the last value vouches for it.
            const double last = index % strides_[1] == 0 ? 0 : values_[index - 1];
            values_[index] =
                std::abs(last) > 4 * cell_ ? last - std::copysign(1.5 * cell_, last) : field(position(index));
        }
    }

    Mesh skin() {
        for (int index = strides_[2] + strides_[1]; index + strides_[2] < std::ssize(values_); ++index) {
            for (int axis = 0; axis < 3; ++axis) {
                if ((values_[index] < 0) != (values_[index + strides_[axis]] < 0)) {
                    const int u = strides_[(axis + 1) % 3];
                    const int v = strides_[(axis + 2) % 3];
                    const std::array quad{vertex(index), vertex(index - u), vertex(index - u - v), vertex(index - v)};
                    mesh_.triangles.push_back({quad[0], quad[1], quad[2]});
                    mesh_.triangles.push_back({quad[0], quad[2], quad[3]});
                }
            }
        }
        return std::move(mesh_);
    }

private:
    Vec3 position(int index) const {
        return origin_ + Vec3{index % strides_[1], index % strides_[2] / strides_[1], index / strides_[2]} * cell_;
    }

    unsigned vertex(int index) {
        const auto [entry, fresh] = vertices_.try_emplace(index);
        if (fresh) {
            Vertex vertex{position(index) + Vec3{0.5, 0.5, 0.5} * cell_};
            const double step = cell_ * 0.2;
            for (int attempt = 0; attempt < 2; ++attempt) {
                const auto at = [&](Vec3 offset) { return field_(vertex.position + offset * step); };
                const double here = at({});
                const Vec3 slope = Vec3{at({1, 0, 0}) - here, at({0, 1, 0}) - here, at({0, 0, 1}) - here} / step;
                vertex.normal = normalised(slope);
                vertex.position -= vertex.normal * std::clamp(here / std::max(length(slope), 1e-9), -cell_, cell_);
            }
            entry->second = mesh_.add(vertex);
        }
        return entry->second;
    }

    const Field& field_;
    double cell_;
    Vec3 origin_;
    std::array<int, 3> strides_;
    std::vector<double> values_;
    std::unordered_map<int, unsigned> vertices_;
    Mesh mesh_;
};

} // namespace

Lump::Lump(Vec3 centre, Vec3 radii) : Lump(centre, std::min({radii.x, radii.y, radii.z})) {
    squeeze = {fromRadius / radii.x, fromRadius / radii.y, fromRadius / radii.z};
}

Lump Lump::hollow() const {
    Lump result = *this;
    result.scoops = true;
    return result;
}

double Lump::distance(Vec3 point) const {
    const Vec3 axis = to - from;
    const double share = saturate(dot(point - from, axis) / std::max(dot(axis, axis), 1e-18));
    return length((point - from - axis * share) * squeeze) - mix(fromRadius, toRadius, share);
}

Model blob(const std::vector<Lump>& lumps, double blend, const Material& material, int cells) {
    Bounds bounds;
    for (const Lump& lump : lumps) {
        const Vec3 reach = Vec3{1 / lump.squeeze.x, 1 / lump.squeeze.y, 1 / lump.squeeze.z} *
                           (std::max(lump.fromRadius, lump.toRadius) + blend / 2);
        for (const Vec3 corner : {lump.from - reach, lump.from + reach, lump.to - reach, lump.to + reach}) {
            bounds.include(lump.scoops ? lumps.front().from : corner);
        }
    }
    const auto distance = [&](Vec3 point) {
        double nearest = 1e9;
        for (const Lump& lump : lumps) {
            nearest = lump.scoops ? -smoothMinimum(-nearest, lump.distance(point), blend)
                                  : smoothMinimum(nearest, lump.distance(point), blend);
        }
        return nearest;
    };
    return solid(distance, bounds, material, cells);
}

Model solid(const Field& distance, const Bounds& bounds, const Material& material, int cells) {
    const Field within = [&](Vec3 point) {
        const Vec3 below = bounds.low - point;
        const Vec3 above = point - bounds.high;
        return std::max({distance(point), below.x, below.y, below.z, above.x, above.y, above.z});
    };
    return {finished(SurfaceNet(within, bounds, cells).skin()), material};
}

Model deformed(const Model& model, const std::function<Vec3(Vec3)>& move, double detail) {
    return reworked(model, [&](const Mesh& source, const Transform& transform) {
        const Transform back = transform.inverse();
        const auto moved = [&](Vec3 point) { return back.point(move(transform.point(point))); };
        const double step = detail * 0.2 / length(transform.stretch());
        Mesh mesh = refined(source, transform, detail);
        for (Vertex& vertex : mesh.vertices) {
            const Vec3 across = perpendicular(vertex.normal) * step;
            const Vec3 along = cross(vertex.normal, across);
            const Vec3 position = moved(vertex.position);
            vertex.normal = normalised(
                cross(moved(vertex.position + across) - position, moved(vertex.position + along) - position));
            vertex.position = position;
        }
        return mesh;
    });
}

Model crumpled(const Model& model, double depth, double width, int seed) {
    const Vec3 offset = Random(seed).within({8, 8, 8});
    const auto move = [&](Vec3 point) {
        // Folding the noise over leaves the ridges that buckled sheet has.
        const Vec3 wave = noiseVector(point / width + offset);
        return point +
               (Vec3{std::abs(wave.x), std::abs(wave.y), std::abs(wave.z)} - Vec3{0.3, 0.3, 0.3}) * (1.6 * depth);
    };
    return deformed(model, move, width / 3);
}

Model dented(const Model& model, Vec3 centre, double radius, Vec3 push) {
    return deformed(
        model, [&](Vec3 point) { return point + push * smoothstep(radius, 0, length(point - centre)); }, radius / 3);
}

Model carved(const Model& model, const Field& distance, double detail) {
    return reworked(model, [&](const Mesh& source, const Transform& transform) {
        const Mesh whole = refined(source, transform, detail);
        std::vector<double> distances;
        for (const Vertex& vertex : whole.vertices) {
            distances.push_back(distance(transform.point(vertex.position)));
        }
        Mesh mesh;
        for (const auto [a, b, c] : whole.triangles) {
            addClipped(mesh, {whole.vertices[a], whole.vertices[b], whole.vertices[c]},
                       {distances[a], distances[b], distances[c]});
        }
        return mesh;
    });
}

} // namespace painter
