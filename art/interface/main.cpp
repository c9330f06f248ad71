/*
 * Runs the seven drawing steps in list order against the folder named by the one argument; the
 * first exception ends the run with exit code 1, a wrong argument count with 2.
 */
#include "interface/pictures.h"

#include <exception>
#include <iostream>

int main(int argumentCount, char** arguments) {
    using namespace flat_art;
    if (argumentCount != 2) {
        std::cerr << "Usage: draw_interface <resource folder>\n";
        return 2;
    }
    try {
        const Folder folder(arguments[1]);
        for (const auto draw : {drawControls, drawFaces, drawEmblems, drawPanels, drawCarouselScreens, drawParticles,
                                packDefaultCarousel})
            draw(folder);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
