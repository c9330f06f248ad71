#include "fuzz.h"
#include "support/package_files.h"
#include "support/services_rig.h"

// A package's index.xml, shown as news and as a carousel, and tapped.
void feed(const std::string& input) {
    support::ServicesRig rig;
    const std::filesystem::path folder = rig.services.packages.folderOf("package");
    support::writeFile(folder / "pic.png", support::pngOfSize(1280, 720));
    support::writeFile(folder / "index.xml", input);
    const auto tap = [&](float x, float y) {
        rig.advance(1000);
        rig.tap(x, y);
    };

    rig.services.news.setPackage("package");
    rig.services.news.newsShowNow();
    tap(640, 360);
    rig.dialogs.dismiss();
    for (const std::string& url : rig.outside.urls)
        require(url.starts_with("http://") || url.starts_with("https://"), "only web links are opened");

    rig.services.carousel.setPackage("package");
    rig.services.carousel.carouselShowNormal();
    tap(640, 345); // The game in the middle,
    tap(580, 538); // the next one,
    tap(908, 470); // and its store page.
}
