#pragma once

#include "model/kit.h"

// Things that hold things.
namespace painter {

enum class Lid { On, Off };

/// 2.44 x 2.6 x `length`, doors to the front; hollow, with its floor at y 0.15. The doors are open by these degrees.
Model shippingContainer(Colour = palette::rust, double leftDoor = 0, double rightDoor = 0, double length = 6);
/// Slatted and braced, with a stencil.
Model crate(Vec3 size = {0.8, 0.6, 0.6}, Lid = Lid::On, Colour = palette::timber);
/// 1.2 x 0.14 x 0.8.
Model pallet(Colour = palette::timber);
Model palletStack(int pallets = 5, int seed = 0);
/// An open steel skip full of scrap: 3 x 1.2 x 1.6.
Model scrapSkip(Colour = palette::yellow, int seed = 0);
/// A row of steel lockers, each 0.4 x 1.8 x 0.45 and hollow, with a shelf at y 1.4. One may stand open.
Model lockers(int count = 3, Colour = palette::teal, int openOne = -1);

/// 0.23 across and 1.35 high.
Model gasCylinder(Colour = palette::green);
/// The squat kind: 0.32 across and 0.6 high.
Model propaneBottle(Colour = palette::orange);
/// A square tin with a drop on its label: 0.18 x 0.28 x 0.1.
Model oilTin(Colour = palette::yellow);
/// A pump oiler with a long spout, 0.25 high.
Model oilCan(Colour = palette::red);
/// 0.3 across and 0.28 high, hollow.
Model bucket(const Material& = material::galvanised(0.25));
/// 0.34 x 0.47 x 0.16.
Model jerryCan(Colour = palette::red);
/// 0.28 high.
Model glassBottle(Colour = 0x2f6b35);
/// A plastic jug with a handle, 0.3 high.
Model plasticJug(Colour = palette::white);
/// Bottles, tins and jugs that stand and lie about.
Model bottleClutter(double width = 0.9, int seed = 0);
/// Pressed bottles, strapped: 1.2 x 0.85 x 0.9.
Model plasticBale(int seed = 0);
/// A carton, 0.55 x 0.3 x 0.4, with odds and ends sticking out.
Model oddsAndEnds(int seed = 0);

} // namespace painter
