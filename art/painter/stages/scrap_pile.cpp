/*
 * Lays the ground for the scrap pile's views and builds small props for them to place. The hood
 * and the cooler are models of their own, so that a view can show the shed or the generator
 * without them, yet their positions are measured from the model that they rest on. A view must
 * therefore give both the same turn and place.
 */
#include "stages/scrap_pile.h"

#include "items/items.h"
#include "props/barrel.h"
#include "props/machinery.h"
#include "props/scrap.h"
#include "props/sheds.h"
#include "props/signs.h"
#include "props/stores.h"

namespace painter::pile {

void dress(Stage& stage, const Yard& plan) {
    dressYard(stage, plan);
    stage.ground(material::earth(0x96603f, 0x77733a));
    Model bolt = prism(6, 0.028, 0.02, material::steel(0.4));
    bolt.add(cylinder(0.013, 0.12, material::steel(0.4)));
    // The bolt and the helix are laid over first and grounded last, as turning them moves their
    // lowest point.
    stage.scatter({bolt.roll(85).grounded(), helix(0.02, 0.16, 5, 0.004, material::steel()).roll(90).grounded(),
                   pipe(0.035, 0.018, 0.012, material::metal(palette::brass)), scrapGear(0.07)},
                  {.count = 140, .furthest = 14});
}

Model distantShed() {
    Model corner = shed({.size = {4.4, 2.6, 3.2},
                         .cladding = Cladding::Tin,
                         .colour = palette::yellow,
                         .trim = palette::charcoal,
                         .front = {{-1, {1.2, 2}, 0, -1}},
                         .right = {}});
    corner.add(warningBoard(Warning::Skull)).at(0, 2.7, 1.68);
    corner.addRow(barrel(palette::lime).at(-2.7, 0, 1.9), 2, {-0.5, 0, -0.5});
    return corner;
}

Model distantHood() {
    return Model(itemModel(Item::hoodRadu).scale(1.2).tilt(72).grounded().at(0.9, 0, 2)).shadowless();
}

Model generator() {
    Model set = pallet().scale(1.4, 1, 1.4);
    set.add(yardGenerator().anchored()).scale(1.35).at(0, 0.14, 0);
    set.add(jerryCan()).turn(70).at(-1.05, 0, 0.45);
    return set;
}

Model coolerOnGenerator() {
    return itemModel(Item::engineCooler).scale(1.3).turn(-6).at(0.03, 1.22, 0.24);
}

} // namespace painter::pile
