#include "render/renderer.h"

#include "model/kit.h"
#include "render/image_file.h"

#include <gtest/gtest.h>

namespace painter {
namespace {

// Overlays are cut from regions, so a pixel that depended on its region would leave a seam around every patch.
TEST(Renderer, APixelIsTheSameInWhicheverRegionItIsTraced) {
    Model model;
    model.add(box({8, 0.1, 8}, material::earth()));
    model.add(sphere(0.8, material::chrome())).at(-0.7, 0.9, 0);
    model.add(box({1, 1.5, 1}, material::paint(palette::red))).at(0.7, 0, -0.3);
    model.add(box({2, 1, 0.01}, material::glass())).at(0, 0, 1);
    model.add(lamp()).at(0, 2, 1);
    Workshop workshop;
    const World world(model, workshop);
    const Shot shot{world, {{0, 1.6, 5}, {0, 0.8, 0}}, {}};
    constexpr Film film{256, 2};
    constexpr Region region{83, 171, 41, 110};

    Image part(film.width, film.height());
    render(shot, film, {region}, part);

    EXPECT_TRUE(cropped(part, region).pixels == cropped(render(shot, film), region).pixels);
}

} // namespace
} // namespace painter
