/*
 * Makes the materials that models are covered with. Functions in the material namespace give
 * ready-made ones, naming just the fields that differ from Material's defaults, and the methods
 * return altered copies, so that calls can be chained without changing the material they start
 * from. The digest sums up a material's fields in one number for telling materials apart.
 */
#include "model/material.h"

#include "model/digest.h"
#include "model/texture.h"

namespace painter {
namespace {

// Works on its own copy of the material, which is what leaves the caller's untouched. The field
// and the new value must have exactly the same type, or Value cannot be deduced.
template <class Value>
Material with(Material material, Value Material::*field, Value value) {
    material.*field = std::move(value);
    return material;
}

} // namespace

Material Material::coloured(Colour value) const {
    return with(*this, &Material::colour, value);
}
Material Material::rusty(double amount) const {
    return with(*this, &Material::rust, amount);
}
Material Material::dirty(double amount) const {
    return with(*this, &Material::dirt, amount);
}
Material Material::glossy(double amount) const {
    return with(*this, &Material::gloss, amount);
}
Material Material::glowing(double strength) const {
    return with(*this, &Material::glow, strength);
}
// Multiplies what is there, where the other setters replace it: sized(2).sized(3) makes the
// pattern 6 times as large.
Material Material::sized(double factor) const {
    return with(*this, &Material::patternSize, patternSize * factor);
}
Material Material::inked(double strength) const {
    return with(*this, &Material::ink, strength);
}
// The texture is made from a copy of the pixels, so drawing on the canvas later does not change
// the material.
Material Material::printed(const Canvas& canvas) const {
    return with(*this, &Material::print, canvas.texture());
}

// One reason is enough: glass counts by its pattern even at an opacity of 1, and paint counts if
// its colour has an alpha of 0.5.
bool Material::letsLightThrough() const {
    return !castsShadow || pattern == Pattern::Glass || pattern == Pattern::Wire || pattern == Pattern::Glow ||
           colour.alpha < 1;
}

// A new field that affects the look must be added here, or materials that differ only in it get
// the same digest. Values go in as raw bytes, so their types must have no padding. The print goes
// in by its own digest, not by its address, and as 0 if there is none.
std::uint64_t Material::digest() const {
    return Digest()
        .add(pattern, colour, second, gloss, metal, rust, dirt, glow, opacity, patternSize, ink, castsShadow)
        .add(print ? print->digest() : 0)
        .value();
}

namespace material {

using enum Pattern;

// Designated fields must stand in the order in which Material declares them, here and in the
// functions below.
Material paint(Colour colour, double rust, double dirt) {
    return {.pattern = Paint, .colour = colour, .gloss = 0.45, .rust = rust, .dirt = dirt};
}
Material lacquer(Colour colour) {
    return {.colour = colour, .gloss = 0.95};
}
// Slate paint with the full amount of rust, so it follows any change to paint().
Material rust() {
    return paint(palette::slate, 1);
}
Material steel(double rust) {
    return {.pattern = Metal, .colour = 0xa4a9ae, .gloss = 0.5, .metal = 0.7, .rust = rust, .dirt = 0.15};
}
Material iron(double rust) {
    return {.pattern = Cast, .colour = 0x505257, .gloss = 0.35, .metal = 0.3, .rust = rust, .dirt = 0.2};
}
Material chrome() {
    return {.colour = 0xe6eaee, .gloss = 1, .metal = 0.92};
}
Material metal(Colour colour) {
    return {.pattern = Metal, .colour = colour, .gloss = 0.7, .metal = 0.75, .dirt = 0.1};
}
Material galvanised(double rust) {
    return {.pattern = Galvanised, .colour = 0xa3abb0, .gloss = 0.4, .metal = 0.4, .rust = rust, .dirt = 0.25};
}
// Swaps only the pattern, and so keeps the gloss of paint and its default dirt.
Material corrugated(Colour colour, double rust) {
    return with(paint(colour, rust), &Material::pattern, Corrugated);
}
// The dirt of 0.35 replaces the 0.15 that steel brings; gloss, metal and rust stay as steel sets
// them.
Material treadPlate(double rust) {
    return with(steel(rust), &Material::pattern, Tread).dirty(0.35);
}
Material hazard(double rust, Colour colour, Colour second) {
    return {.pattern = Hazard, .colour = colour, .second = second, .gloss = 0.4, .rust = rust, .dirt = 0.3};
}
Material wireMesh(Colour colour) {
    return {.pattern = Wire, .colour = colour, .gloss = 0.3, .ink = 0};
}
Material rubber(Colour colour) {
    return {.pattern = Rubber, .colour = colour, .gloss = 0.22, .dirt = 0.25};
}
Material plastic(Colour colour) {
    return {.colour = colour, .gloss = 0.55, .dirt = 0.1};
}
Material matte(Colour colour) {
    return {.colour = colour, .gloss = 0.05};
}
Material wood(Colour colour) {
    return {.pattern = Wood, .colour = colour, .gloss = 0.1, .dirt = 0.2};
}
// Wear is kept in the rust field. It is at least 0.01, so even unworn painted wood differs from
// wood(), which leaves that field at its default.
Material paintedWood(Colour colour, double wear) {
    return wood(colour).rusty(std::max(wear, 0.01));
}
Material planks(Colour colour) {
    return with(wood(colour), &Material::pattern, Planks);
}
Material bark(Colour colour) {
    return {.pattern = Bark, .colour = colour, .ink = 0.7};
}
Material cloth(Colour colour) {
    return {.pattern = Cloth, .colour = colour, .dirt = 0.12};
}
Material plaid(Colour colour, Colour second) {
    return {.pattern = Plaid, .colour = colour, .second = second};
}
Material stripes(Colour colour, Colour second) {
    return {.pattern = Stripes, .colour = colour, .second = second, .dirt = 0.15};
}
Material leather(Colour colour) {
    return {.pattern = Leather, .colour = colour, .gloss = 0.38, .dirt = 0.1};
}
Material fur(Colour colour) {
    return {.pattern = Fur, .colour = colour, .ink = 0.8};
}
Material straw(Colour colour) {
    return {.pattern = Straw, .colour = colour, .ink = 0.6};
}
Material concrete(Colour colour) {
    return {.pattern = Concrete, .colour = colour, .dirt = 0.3};
}
// The second colour is fixed, so callers choose only the first.
Material bricks(Colour colour) {
    return {.pattern = Bricks, .colour = colour, .second = 0xaaa08c, .dirt = 0.3};
}
Material tiles(Colour colour, Colour second) {
    return {.pattern = Tiles, .colour = colour, .second = second, .gloss = 0.45, .dirt = 0.3};
}
// The growth takes the place of the second colour, which tiles and stripes use for their other
// colour.
Material earth(Colour colour, Colour growth) {
    return {.pattern = Earth, .colour = colour, .second = growth, .ink = 0.4};
}
Material gravel(Colour colour) {
    return {.pattern = Gravel, .colour = colour, .ink = 0.4};
}
Material turf(Colour colour) {
    return {.pattern = Turf, .colour = colour, .ink = 0.4};
}
Material foliage(Colour colour) {
    return {.pattern = Foliage, .colour = colour, .gloss = 0.08, .ink = 0.35};
}
// The opacity goes into its own field and leaves the tint's alpha alone.
Material glass(Colour tint, double opacity) {
    return {.pattern = Glass, .colour = tint, .gloss = 1, .opacity = opacity};
}
Material water(Colour colour) {
    return {.pattern = Water, .colour = colour, .gloss = 1, .metal = 0.25, .ink = 0};
}
// Sets both the pattern and the strength. The pattern alone makes letsLightThrough() true,
// whatever the strength.
Material glow(Colour colour, double strength) {
    return {.pattern = Glow, .colour = colour, .glow = strength, .ink = 0.3};
}
// Keeps the gloss of plastic but clears its 0.1 of dirt, then adds the drawing and a glow slightly
// above 1.
Material screen(const Canvas& canvas) {
    return plastic(palette::black).dirty(0).printed(canvas).glowing(1.1);
}

} // namespace material
} // namespace painter
