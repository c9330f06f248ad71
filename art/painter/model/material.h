#pragma once

#include "model/canvas.h"

namespace painter {

enum class Pattern {
    Plain,
    Paint,
    Metal,
    Cast,
    Rubber,
    Wood,
    Planks,
    Bark,
    Corrugated,
    Galvanised,
    Tread,
    Hazard,
    Cloth,
    Plaid,
    Stripes,
    Leather,
    Fur,
    Straw,
    Concrete,
    Bricks,
    Tiles,
    Earth,
    Gravel,
    Turf,
    Foliage,
    Wire,
    Glass,
    Water,
    Glow,
};

/// What a surface is made of. Start from a maker in `material` and adjust: `material::wood().dirty(0.6)`.
struct Material {
    Pattern pattern = Pattern::Plain;
    Colour colour = palette::grey;
    /// The other colour of a pattern that has two.
    Colour second = palette::black;
    double gloss = 0, metal = 0, rust = 0, dirt = 0, glow = 0;
    /// How much of what lies behind it a pane hides.
    double opacity = 1;
    double patternSize = 1;
    double ink = 1;
    bool castsShadow = true;
    std::shared_ptr<const Texture> print;

    [[nodiscard]] Material coloured(Colour) const;
    /// From 0 (none) to 1 (all over).
    [[nodiscard]] Material rusty(double amount) const;
    [[nodiscard]] Material dirty(double amount) const;
    /// From 0 (chalk) to 1 (fresh lacquer). From 0.6 up the surroundings are mirrored.
    [[nodiscard]] Material glossy(double amount) const;
    /// Shines in its own colours, print included. It lights nothing else: add a `lamp` for that.
    [[nodiscard]] Material glowing(double strength = 1) const;
    /// Makes grain, weave, ribs and rust patches larger (above 1) or finer.
    [[nodiscard]] Material sized(double factor) const;
    /// The strength of the outline, from 0 to 1.
    [[nodiscard]] Material inked(double strength) const;
    /// Lays a drawing over the colour. It wraps once around turned shapes, with its middle to the front, and covers
    /// each face of a box, the front of an extrusion and the whole of a `surface`.
    [[nodiscard]] Material printed(const Canvas&) const;

    /// Whether rays may have to carry on behind it. Such surfaces cast no shadow.
    bool letsLightThrough() const;
    std::uint64_t digest() const;
};

namespace material {

/// Paint on steel that has stood outside: mottled, scratched, rusting from the edges.
Material paint(Colour, double rust = 0.25, double dirt = 0.3);
/// Fresh from the spray gun.
Material lacquer(Colour);
Material rust();
Material steel(double rust = 0.08);
/// Dark, rough castings: engine blocks, anvils, stoves.
Material iron(double rust = 0.15);
Material chrome();
/// Brass, copper, gold, anodised parts.
Material metal(Colour);
Material galvanised(double rust = 0.15);
/// Ribs run up the sheet. They are only shaded: the edge stays straight.
Material corrugated(Colour = palette::silver, double rust = 0.4);
Material treadPlate(double rust = 0.2);
Material hazard(double rust = 0.25, Colour = palette::yellow, Colour second = palette::black);
/// Netting with real holes, for a thin box or a `surface`.
Material wireMesh(Colour = palette::silver);
Material rubber(Colour = 0x2a2a2d);
Material plastic(Colour);
/// Paper, card, skin, chalk.
Material matte(Colour);
/// The grain runs along the longest side of each shape.
Material wood(Colour = palette::timber);
/// Peeling paint on wood.
Material paintedWood(Colour, double wear = 0.3);
/// A whole wall or floor of boards, 15 cm wide, along its longest side.
Material planks(Colour = palette::timber);
Material bark(Colour = 0x5d4330);
Material cloth(Colour);
Material plaid(Colour, Colour second);
Material stripes(Colour, Colour second);
Material leather(Colour = palette::brown);
Material fur(Colour);
Material straw(Colour = palette::straw);
/// Also stone.
Material concrete(Colour = 0x9d988c);
Material bricks(Colour = 0x9c5039);
/// A chequer of 30 cm tiles.
Material tiles(Colour, Colour second);
/// Trodden ground with pebbles, and with patches of the `growth` colour.
Material earth(Colour = palette::sand, Colour growth = palette::grass);
Material gravel(Colour = 0x968d7e);
Material turf(Colour = palette::grass);
Material foliage(Colour = palette::pine);
Material glass(Colour tint = 0xcfe6e4, double opacity = 0.1);
/// Also oil: it mirrors, and cannot be seen through.
Material water(Colour = 0x35524f);
Material glow(Colour = palette::lamplight, double strength = 2.5);
/// A lit display.
Material screen(const Canvas&);

} // namespace material
} // namespace painter
