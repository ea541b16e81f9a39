#include "KannadaStations.h"

using namespace Qt::StringLiterals;

// s2's address ends in a blank; s27 is the Tamil row of that name, stream and all.
const std::array<StationEntry, 4> KannadaStations{{
    {"s1"_L1, "Radio Grimit"_L1, "Radio Grimit"_L1, "http://radio-grimit.stations.invalid:8070"_L1},
    {"s2"_L1, "Radio Spice"_L1, "Radio Spice"_L1,
     "http://radio-spice-kannada.stations.invalid/stream/radio/kannada/radiospice.asx "_L1},
    {"s9"_L1, "KZSU 90.4 FM"_L1, "KZSU 90.4 FM"_L1, "http://kzsu.stations.invalid/kzsu-1-24.mp3"_L1},
    {"s27"_L1, "Jey"_L1, "Jey Fm "_L1, "http://jey.stations.invalid:8000/"_L1},
}};

// s27 lies wholly beneath s9, so the pointer never reaches it.
const std::array<StationButtonPlace, 4> KannadaButtonPlaces{{
    {"s9"_L1, 1920, 0, 2055},
    {"s2"_L1, 0, 0, 2175},
    {"s1"_L1, 0, 600, 2175},
    {"s27"_L1, 2160, 0, 1335},
}};

const std::array<StationButtonPlace, 12> KannadaHiddenMalayalamPlaces{{
    {"s6"_L1, 0, 3000, 2415},
    {"s11"_L1, 2040, 1200, 1935},
    {"s4"_L1, 0, 1800, 2295},
    {"s15"_L1, 1920, 3600, 2055},
    {"S13"_L1, 2040, 2400, 1935},
    {"s12"_L1, 2040, 1800, 1935},
    {"s10"_L1, 1920, 600, 2055},
    {"S14"_L1, 2160, 3000, 1815},
    {"s3"_L1, 0, 1200, 2295},
    {"s5"_L1, 0, 2400, 2295},
    {"s7"_L1, 0, 3600, 2175},
    {"s8"_L1, 0, 4200, 3975},
}};
