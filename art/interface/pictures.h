#pragma once

#include "interface/folder.h"

// Each of these draws one family of pictures into the resource folder.
namespace flat_art {

void drawControls(const Folder& folder);
void drawPanels(const Folder& folder);
void drawFaces(const Folder& folder);
void drawEmblems(const Folder& folder);
void drawCarouselScreens(const Folder& folder);
void drawParticles(const Folder& folder);
void packDefaultCarousel(const Folder& folder);

} // namespace flat_art
