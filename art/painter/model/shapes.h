#pragma once

#include "model/model.h"

namespace painter {

/// Stands for a bevel in proportion to the shape.
constexpr double fittingBevel = -1;

// These stand on the origin: they reach from y = 0 up, and are centred in x and z.

/// A large bevel makes a cushion or a fridge.
Model box(Vec3 size, const Material&, double bevel = fittingBevel);
Model cylinder(double radius, double height, const Material&, double bevel = fittingBevel);
Model cone(double bottomRadius, double topRadius, double height, const Material&);
/// A hollow cylinder.
Model pipe(double radius, double wall, double height, const Material&);
/// Flat sides: six make a nut.
Model prism(int sides, double radius, double height, const Material&);
/// A profile of (radius, y) points turned about y. Sharp corners stay sharp; see `curved` and `rounded`. Less than a
/// full turn is centred on the front.
Model lathe(const Outline& profile, const Material&, double degrees = 360);
/// A coil spring.
Model helix(double radius, double height, double turns, double wireRadius, const Material&);
/// Sunk a little into the ground.
Model rock(Vec3 size, int seed, const Material& = material::concrete());

// These are centred on the origin.

Model sphere(double radius, const Material&);
Model ellipsoid(Vec3 radii, const Material&);
/// Lies flat. Less than a full turn is centred on the front.
Model torus(double radius, double tubeRadius, const Material&, double degrees = 360);
/// An outline in x and y, made `depth` thick in z (half before and half behind). It may be concave.
Model extrusion(const Outline&, double depth, const Material&, double bevel = fittingBevel);
Model extrusion(const Outline&, const std::vector<Outline>& holes, double depth, const Material&,
                double bevel = fittingBevel);
/// A drawing as a sheet of no thickness that faces +z. Where the canvas is transparent the sheet is cut away.
Model panel(const Canvas&, double width, const Material& = material::matte(palette::white));

// These lie where their points say.

/// A box between two opposite corners.
Model block(Vec3 corner, Vec3 opposite, const Material&, double bevel = fittingBevel);
Model rod(Vec3 from, Vec3 to, double radius, const Material&);
/// A bar whose section is `width` across and `height` upright.
Model beam(Vec3 from, Vec3 to, double width, double height, const Material&);
Model capsule(Vec3 from, Vec3 to, double radius, const Material&);
/// A hose or cable that flows through the points.
Model tube(const Path&, double radius, const Material&, Ends = Ends::Open);
/// Straight runs with bent corners: a roll cage, a handrail, an exhaust.
Model bentTube(const Path&, double radius, double bendRadius, const Material&, Ends = Ends::Open);
/// A horn, root or tail.
Model taperedTube(const Path&, double startRadius, double endRadius, const Material&);
/// A section (x across, y up) drawn along exactly these points: a bumper, a gutter, a belt.
Model sweep(const Outline& section, const Path&, const Material&, Ends = Ends::Open);
/// A solid through closed ribs with equally many points each, with lids at both ends. It flows from rib to rib; a rib
/// given twice is a crease, and so is a point given twice. For round ribs see `curved` and `rounded`.
Model loft(const std::vector<Path>& ribs, const Material&);
/// An open sheet that flows through a grid of points, with creases as in a loft: a hood, a sail, a hammock.
Model skin(const std::vector<Path>& rows, const Material&);
/// A sheet given by a function of u and v, which both run from 0 to 1.
Model surface(const std::function<Vec3(double u, double v)>&, int columns, int rows, const Material&);
/// A flat piece of no thickness with these corners: a pane, a leaf.
Model facet(const Path& corners, const Material&);

} // namespace painter
