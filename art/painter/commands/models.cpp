/*
 * Lists models, renders them for inspection and paints the inventory pictures. `chosenExhibits`
 * joins the registered models and the items under one kind of key and keeps those that the words
 * select. `showModels` puts each on a ground and renders it from one or more angles, while
 * `paintItems` renders against nothing, adds a pale rim and saves the result among the assets.
 * Both end in a contact sheet.
 */
#include "commands/commands.h"
#include "commands/contact_sheet.h"
#include "model/kit.h"
#include "model/mesh.h"
#include "render/framing.h"
#include "render/image_file.h"
#include "render/renderer.h"

#include <fmt/core.h>

namespace painter {
namespace {

constexpr Film itemFilm{1024, 2};
constexpr double lens = 34;

Lighting studioLight(const Model& model, Angle angle) {
    // The sun is placed relative to the camera's own angle, so a model is lit from the same side
    // however it is viewed. With cosine and sine of the same height the direction has length 1.
    return {.sun = around(cosine(42), angle.round - 48, sine(42)),
            .fill = 1.15,
            .reach = 0.4 * length(model.bounds().size()),
            .haze = 0,
            .vignette = 0};
}

Image standing(const Model& model, Angle angle, Film film) {
    constexpr Region cell{160, 1120, 0, 720};
    const Bounds bounds = model.bounds();
    const double size = length(bounds.size());
    Model scene;
    scene.add(model);
    // From level or below, a ground would hide the model. It lies a thousandth of the model's size
    // under the lowest point, so that the two surfaces do not coincide.
    if (angle.above > 0) {
        scene.add(facet(atHeight(circle(size * 30), bounds.low.y - size * 1e-3), material::matte(0x94897a).inked(0)));
    }
    Workshop workshop;
    const World world(scene, workshop);
    // The cell runs from 160 to 1120, which is one eighth to seven eighths of a width of 1280.
    // These pixels are the same share of the film, so the two must change together. Only they are
    // rendered, and the rest is cropped away.
    const Region pixels{film.width / 8, film.width * 7 / 8, 0, film.height()};
    Image image(film.width, film.height());
    render({world, framing(model, angle, cell.grown(-30), lens), studioLight(model, angle)}, film, {pixels}, image);
    return cropped(image, pixels);
}

// A pale line around the item, so that dark ones also stand out from the inventory's steel.
Image rimmed(const Image& image) {
    constexpr int reach = 4;
    constexpr Pixel rim{214, 236, 246, 255};
    Image result = image;
    // Staying `reach` away from the edges keeps all 81 neighbours inside the image.
    for (int y = reach; y < image.height - reach; ++y) {
        for (int x = reach; x < image.width - reach; ++x) {
            double cover = 0;
            // One index walks the 9 by 9 square around the pixel: index 0 is (-4, -4) and index 40
            // the pixel itself. An opaque pixel ends the loop at once, as no rim could show
            // through it.
            for (int index = 0; index < (2 * reach + 1) * (2 * reach + 1) && image.at(x, y).alpha < 255; ++index) {
                const int dx = index % (2 * reach + 1) - reach;
                const int dy = index / (2 * reach + 1) - reach;
                if (const int alpha = image.at(x + dx, y + dy).alpha; alpha > 0) {
                    // The rim fades over its last pixel: an opaque neighbour 3 away gives full
                    // cover, one 4 away gives 0.5.
                    cover = std::max(cover, saturate(reach - 0.5 - std::hypot(dx, dy) + alpha / 255.0));
                }
            }
            const double showing = cover * (1 - image.at(x, y).alpha / 255.0);
            for (const auto channel : {&Pixel::blue, &Pixel::green, &Pixel::red, &Pixel::alpha}) {
                // The rim goes behind what is there, in the share the pixel leaves open. The sum
                // fits a byte as long as colours are already multiplied by their alpha. Writing to
                // a copy keeps the rim from growing out of itself.
                result.at(x, y).*channel += static_cast<std::uint8_t>(rim.*channel * showing);
            }
        }
    }
    return result;
}

Image itemPicture(const ItemExhibit& item) {
    constexpr Region frame{200, 1080, 36, 684};
    const Model model = item.make().roll(-item.lean);
    Workshop workshop;
    const World world(model, workshop);
    Lighting lighting = studioLight(model, item.angle);
    // Without a backdrop the surroundings stay transparent, and `rimmed` needs that alpha to find
    // the item's edge.
    lighting.backdrop = Backdrop::Nothing;
    return rimmed(render({world, framing(model, item.angle, frame, lens), lighting}, itemFilm));
}

std::vector<Exhibit> chosenExhibits(const Arguments& arguments) {
    std::vector<Exhibit> chosen;
    for (const auto& [key, exhibit] : Models::all()) {
        chosen.push_back(exhibit);
    }
    for (const auto& [key, item] : ItemModels::all()) {
        chosen.push_back({"item/" + key, item.make, item.angle});
    }
    std::erase_if(chosen, [&](const Exhibit& exhibit) {
        // A word may match from the start of the key or from just after its slash, so `item`
        // selects every item and `rot` finds `item/rotors`. In a key without a slash, `npos + 1`
        // wraps to 0 and the whole key is tried again.
        return !arguments.selects(exhibit.key) && !arguments.selects(exhibit.key.substr(exhibit.key.find('/') + 1));
    });
    return chosen;
}

std::vector<Angle> chosenAngles(const Arguments& arguments, Angle usual) {
    if (arguments.has("sides")) {
        return {usual, {90, 4}, {212, 25}, {-35, 60}};
    }
    // Either angle can be given alone, and the other stays as the exhibit has it. `std::stod`
    // throws if the text does not start with a number.
    return {{std::stod(arguments.value("round", std::to_string(usual.round))),
             std::stod(arguments.value("above", std::to_string(usual.above)))}};
}

std::string describe(const std::string& key, const Model& model) {
    std::size_t triangles = 0;
    model.forEachShape(
        [&](const Mesh& mesh, const Material&, const Transform&) { triangles += mesh.triangles.size(); });
    const Vec3 size = model.bounds().size();
    // Adding 500 rounds to the nearest thousand: 1499 triangles print as 1k and 1500 as 2k.
    return fmt::format("{}  {:.2f} x {:.2f} x {:.2f}  {}k", key, size.x, size.y, size.z, (triangles + 500) / 1000);
}

} // namespace

bool listModels(const Arguments& arguments) {
    for (const Exhibit& exhibit : chosenExhibits(arguments)) {
        fmt::print("{}\n", describe(exhibit.key, exhibit.make()));
    }
    return true;
}

bool showModels(const Arguments& arguments) {
    const std::vector<Exhibit> exhibits = chosenExhibits(arguments);
    // Only the number of angles matters here, so an empty usual angle will do.
    const int columns = sheetColumns(exhibits.size() * chosenAngles(arguments, {}).size());
    const Film film{columns <= 1 ? 1280 : columns == 2 ? 800 : columns == 3 ? 576 : 448, arguments.has("full") ? 2 : 1};
    std::vector<Frame> frames;
    for (const Exhibit& exhibit : exhibits) {
        const Model model = exhibit.make();
        for (const Angle angle : chosenAngles(arguments, exhibit.angle)) {
            frames.push_back({describe(exhibit.key, model), standing(model, angle, film)});
        }
    }
    showSheet(frames, "models", arguments);
    return true;
}

bool paintItems(const Arguments& arguments) {
    std::vector<Frame> frames;
    for (const auto& [key, item] : ItemModels::all()) {
        if (arguments.selects(key)) {
            const Image picture = itemPicture(item);
            writeImage(picture, arguments.assets() / "quarnel/items" / (key + ".png"));
            frames.push_back({key, resized(picture, 256, 144)});
        }
    }
    showSheet(frames, "items", arguments);
    return true;
}

} // namespace painter
