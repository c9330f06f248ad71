#pragma once

#include "model/kit.h"

/// What the big machines and vehicles have in common. Unless it says otherwise, a fitting is centred on the origin and
/// faces +z.
namespace painter::fitting {

/// A plate whose outline is given as seen from the side: its x becomes z, and `thickness` lies along x.
Model sidePlate(const Outline&, double thickness, const Material&, double bevel = fittingBevel);

/// A rounded window between two corners.
Outline opening(Vec2 corner, Vec2 opposite, double rounding = 0.07);

/// A sheet wall with glazed `windows` and with `gaps` that are left open, all edged with rubber. Turn it by -90 for the
/// side of a vehicle, so that its x becomes z.
Model wall(const Outline&, const std::vector<Outline>& windows, const Material&, const std::vector<Outline>& gaps = {});

/// Puts something that faces +z on both flanks, without mirroring its lettering. `place` is that on the +x side.
Model onBothSides(const Model&, Vec3 place);

/// A wheel on the x axis, with its outer face to +x. `lugs` is the height of the tread.
Model wheel(double radius, double width, Colour hub, double lugs = 0.012);
/// An axle across x = 0 with its differential and leaf springs, but without wheels.
Model sprungAxle(double width);
/// One track, along z, standing on y = 0.
Model crawlerTrack(double length, double height, double width, const Material& wheels);

/// Stands on the origin. The rungs are 0.3 apart, the first at 0.3.
Model ladder(double height, const Material&, double width = 0.5);
/// Posts and two rails along a path on the floor.
Model railing(const Path&, const Material&, double height = 1);
/// A square truss that stands on the origin and tapers from one width to the other.
Model lattice(double height, double footWidth, double headWidth, int bays, double chordRadius, const Material&);
/// A hydraulic cylinder. Its bright rod takes up the length that `barrel` leaves.
Model ram(Vec3 from, Vec3 to, double radius, double barrel, const Material&);
Model chain(const Path&, double link = 0.09);
/// Hangs from the origin, 0.3 long.
Model hook();
/// A drum of cable on the x axis.
Model cableDrum(double radius, double width, const Material& cheeks);

Model louvres(Vec2 size, int slats, const Material&);
/// A raised door with hinges and a handle.
Model hatch(Vec2 size, const Material&);
Model rivets(Vec3 from, Vec3 to, int count, const Material&, double radius = 0.016);
Model roundLamp(double radius, Colour lens = palette::cream);
/// An amber warning light, standing on the origin.
Model beacon();
/// `reading` is from 0 to 1.
Model gauge(double radius, double reading);
/// Stands on the origin, in its rubber boot.
Model lever(double length, Colour knob);
/// Its cushion lies on the origin and is 0.14 thick.
Model seat(double width, Colour);
/// Lies flat, with its column going down.
Model steeringWheel(double radius, double column);
/// Stands on the origin, under a conical cap.
Model flue(double radius, double height);

/// Worn lettering, as a decal. `height` is that of a capital.
Model stencil(const std::string&, double height, Colour, Face = Face::Bold);
/// A warning triangle, as a decal.
Model warning(double width);
Canvas chequers(int columns, int rows);

} // namespace painter::fitting
