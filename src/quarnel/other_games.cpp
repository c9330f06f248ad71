/*
 * Holds the fixed catalogue of other games, each with a shortcode and the store ids of its lite
 * and full editions. OutsideLinks::openOtherGame searches it by shortcode, picks the edition that
 * matches the running build and asks the storefront whether that edition is sold. Empty ids
 * therefore lead to the coming-soon message and not to a store page.
 */
#include "quarnel/other_games.h"

namespace quarnel {

// The list is built on the first call and lives until the program ends, so callers may keep
// references to its entries. The search stops at the first match, so a shortcode must appear only
// once.
const std::vector<OtherGame>& listOfOtherTindermothGame() {
    // The values are matched by position: shortcode, lite, full, and within each edition the
    // Android, iOS, Nook and Windows ids. Swapped editions or ids would still compile, since they
    // share a type. The first entry has no ids, so no market sells it, and "brimwold" has no lite
    // edition, so only a full build opens its page.
    static const std::vector<OtherGame> games{
        {.shortcode = "qzv.qubsdk"},
        {"qzv.plim",
         {"com.example.tindermoth.plim.lite", "100000081", "2940000000081", "00000000-0000-4000-8000-000000000081"},
         {"com.example.tindermoth.plim", "100000080", "2940000000080", "00000000-0000-4000-8000-000000000080"}},
        {"qzv.dask",
         {"com.example.tindermoth.dask.lite", "100000091", "2940000000091", "00000000-0000-4000-8000-000000000091"},
         {"com.example.tindermoth.dask", "100000090", "2940000000090", "00000000-0000-4000-8000-000000000090"}},
        {"qzv.brev",
         {"com.example.tindermoth.brev.lite", "100000011", "2940000000011", "00000000-0000-4000-8000-000000000011"},
         {"com.example.tindermoth.brev", "100000010", "2940000000010", "00000000-0000-4000-8000-000000000010"}},
        {"qzv.gult",
         {"com.example.tindermoth.gult.lite", "100000021", "2940000000021", "00000000-0000-4000-8000-000000000021"},
         {"com.example.tindermoth.gult", "100000020", "2940000000020", "00000000-0000-4000-8000-000000000020"}},
        {"qzv.nopa",
         {"com.example.tindermoth.nopa.lite", "100000031", "2940000000031", "00000000-0000-4000-8000-000000000031"},
         {"com.example.tindermoth.nopa", "100000030", "2940000000030", "00000000-0000-4000-8000-000000000030"}},
        {"qzv.zenk",
         {"com.example.tindermoth.zenk.lite", "100000041", "2940000000041", "00000000-0000-4000-8000-000000000041"},
         {"com.example.tindermoth.zenk", "100000040", "2940000000040", "00000000-0000-4000-8000-000000000040"}},
        {"qzv.tarv",
         {"com.example.tindermoth.tarv.lite", "100000051", "2940000000051", "00000000-0000-4000-8000-000000000051"},
         {"com.example.tindermoth.tarv", "100000050", "2940000000050", "00000000-0000-4000-8000-000000000050"}},
        {"qzv.wesk",
         {"com.example.tindermoth.wesk.lite", "100000061", "2940000000061", "00000000-0000-4000-8000-000000000061"},
         {"com.example.tindermoth.wesk", "100000060", "2940000000060", "00000000-0000-4000-8000-000000000060"}},
        {"brimwold",
         {},
         {"com.example.tindermoth.brimwold", "100000070", "2940000000070", "00000000-0000-4000-8000-000000000070"}},
    };
    return games;
}

} // namespace quarnel
