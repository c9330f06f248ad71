#include "quarnel/gfx_particles/effect_rows.h"

namespace quarnel {

std::vector<EffectRow> particleFXConfigs() {
    return {
        // The yard has no views with these five numbers, so their arcs never show.
        {.type = "electric", .viewList = {1307}, .position = {{1193, 310}}, .scale = 0.06F, .muted = true},
        {.type = "electric", .viewList = {1304}, .position = {{110, 250}}, .scale = 0.15F, .muted = true},
        {.type = "electric", .viewList = {1332}, .position = {{1193, 225}}, .scale = 0.13F, .muted = true},
        {.type = "electric", .viewList = {1330}, .position = {{730, 205}}, .scale = 0.4F, .muted = true},
        {.type = "electric", .viewList = {1322}, .position = {{265, 290}}, .scale = 0.13F, .muted = true},
        // The shower on the bus, and the loose wires in the train's rear car.
        {.type = "showerhead",
         .viewList = {1512},
         .position = {{1100, 150}},
         .playIfThisFlagTrue = story::Flag::showerOn},
        {.type = "electric", .viewList = {1731}, .position = {{920, 460}}, .scale = 0.4F},
    };
}

} // namespace quarnel
