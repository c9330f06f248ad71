/*
 * Decides whether a snapshot of the current view counts, by matching the game state against a
 * fixed list of photo windows.
 */
#include "story/photos.h"

#include <algorithm>

namespace story {

std::span<const PhotoWindow> photoWindows() {
    using enum Flag;
    // In every row `taken` is the flag that completes `objective` in the checklist, so change the
    // two together. `isOpen` is separate from that objective's availability: 341 is available from
    // phaseStart, but its window waits for dropRadu.
    static const std::vector<PhotoWindow> windows{
        {takePictures1, 341, dropRadu and not phaseCarFixed, {1541, 1544, 1545, 1546, 1548}},
        {takePictures2, 350, between(phaseCarFixed, phaseReadyForPaint) and foundRabbitRun, {1683, 1684, 1685, 1686}},
        {takePictures3, 356, between(phaseReadyForPaint, phaseMidGame) and openGate, {1635, 1636}},
        {takePictures4, 365, phaseMidGame and installedLampPost, {1615, 1616, 1617, 1618}},
        {takePictures5, 378, between(phaseMidGame, phaseNewCarLowered), {1636, 1637, 1638}},
        {takePictures6,
         389,
         between(phaseNewCarLowered, phaseEngineMods) and installedWindowTint,
         {1596, 1597, 1598, 1600}},
        {takePictures7, 411, between(phaseEngineMods, phaseEndGame), {1727, 1737, 1738, 1739}},
        {takePictures8, 438, between(phaseEndGame, phaseGameOver), {1603, 1605, 1606, 1607, 1608, 1691, 1692, 1693}},
    };
    return windows;
}

const PhotoWindow* wantedPhoto(const GameState& state) {
    // View 1636 is in two windows, but phaseMidGame closes the one and opens the other, so they
    // never match together.
    for (const PhotoWindow& window : photoWindows())
        if (!state.get(window.taken) && window.isOpen.holds(state) && std::ranges::count(window.views, state.viewGet()))
            return &window;
    return nullptr;
}

} // namespace story
