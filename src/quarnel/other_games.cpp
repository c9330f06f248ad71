#include "quarnel/other_games.h"

namespace quarnel {

const std::vector<OtherGame>& listOfOtherTindermothGame() {
    static const std::vector<OtherGame> games{
        {.shortcode = "qzv.qubsdk"},
        {"qzv.plim",
         {"com.example.tindermoth.plim.lite", "9900000111", "2990000001115", "7e2d0111-5c1a-4b6e-9f30-0000000000f1"},
         {"com.example.tindermoth.plim", "9900000110", "2990000001108", "7e2d0110-5c1a-4b6e-9f30-0000000000f1"}},
        {"qzv.dask",
         {"com.example.tindermoth.dask.lite", "9900000121", "2990000001214", "7e2d0121-5c1a-4b6e-9f30-0000000000f1"},
         {"com.example.tindermoth.dask", "9900000120", "2990000001207", "7e2d0120-5c1a-4b6e-9f30-0000000000f1"}},
        {"qzv.brev",
         {"com.example.tindermoth.brev.lite", "9900000131", "2990000001313", "7e2d0131-5c1a-4b6e-9f30-0000000000f1"},
         {"com.example.tindermoth.brev", "9900000130", "2990000001306", "7e2d0130-5c1a-4b6e-9f30-0000000000f1"}},
        {"qzv.gult",
         {"com.example.tindermoth.gult.lite", "9900000141", "2990000001412", "7e2d0141-5c1a-4b6e-9f30-0000000000f1"},
         {"com.example.tindermoth.gult", "9900000140", "2990000001405", "7e2d0140-5c1a-4b6e-9f30-0000000000f1"}},
        {"qzv.nopa",
         {"com.example.tindermoth.nopa.lite", "9900000151", "2990000001511", "7e2d0151-5c1a-4b6e-9f30-0000000000f1"},
         {"com.example.tindermoth.nopa", "9900000150", "2990000001504", "7e2d0150-5c1a-4b6e-9f30-0000000000f1"}},
        {"qzv.zenk",
         {"com.example.tindermoth.zenk.lite", "9900000161", "2990000001610", "7e2d0161-5c1a-4b6e-9f30-0000000000f1"},
         {"com.example.tindermoth.zenk", "9900000160", "2990000001603", "7e2d0160-5c1a-4b6e-9f30-0000000000f1"}},
        {"qzv.tarv",
         {"com.example.tindermoth.tarv.lite", "9900000171", "2990000001719", "7e2d0171-5c1a-4b6e-9f30-0000000000f1"},
         {"com.example.tindermoth.tarv", "9900000170", "2990000001702", "7e2d0170-5c1a-4b6e-9f30-0000000000f1"}},
        {"qzv.wesk",
         {"com.example.tindermoth.wesk.lite", "9900000181", "2990000001818", "7e2d0181-5c1a-4b6e-9f30-0000000000f1"},
         {"com.example.tindermoth.wesk", "9900000180", "2990000001801", "7e2d0180-5c1a-4b6e-9f30-0000000000f1"}},
        {"brimwold",
         {"com.example.tindermoth.brimwold.lite", "9900000191", "2990000001917",
          "7e2d0191-5c1a-4b6e-9f30-0000000000f1"},
         {"com.example.tindermoth.brimwold", "9900000190", "2990000001900", "7e2d0190-5c1a-4b6e-9f30-0000000000f1"}},
    };
    return games;
}

} // namespace quarnel
