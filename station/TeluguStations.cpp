#include "TeluguStations.h"

using namespace Qt::StringLiterals;

// Stored as the station list has them: s5 ends in a blank, S14 begins with one, s8 names its
// port twice, and S16 is s6's stream with a blank after the port.
const std::array<StationEntry, 12> TeluguStations{{
    {"s1"_L1, "Radio Kushi"_L1, "Radio Kushi"_L1, "http://radio-kushi.stations.invalid/liveind.asx"_L1},
    {"s2"_L1, "Akashavani"_L1, "AAkashavani"_L1, "http://akashavani.stations.invalid/vb?play=56262117"_L1},
    {"s3"_L1, "Radio City"_L1, "Radio City"_L1, "http://radio-city.stations.invalid/rcity?play=743580394"_L1},
    {"s4"_L1, "Suriyan"_L1, "Suriyan"_L1, "http://suriyan.stations.invalid/sfm?play=992758580"_L1},
    {"s5"_L1, "Radio Mirchi"_L1, "Radio Mirchi"_L1, "http://radio-mirchi.stations.invalid/rmirchi?play=968771965 "_L1},
    {"s6"_L1, "Tori"_L1, "Tori"_L1, "http://tori.stations.invalid:8232"_L1},
    {"s7"_L1, "Telugu"_L1, "AAsai Fm"_L1, "http://telugu-aasai.stations.invalid:8032"_L1},
    {"s8"_L1, "Telugu "_L1, "Thuthi"_L1,
     "http://telugu-thuthi.stations.invalid:82:82/ramgen/yr6rjur/t/f/fools/tannulu_thinte.rm"_L1},
    {"s9"_L1, "Wexan"_L1, "Wexan Fm"_L1, "http://wexan.stations.invalid:8008"_L1},
    {"S14"_L1, "Telugu"_L1, "Telugu 3"_L1, " http://telugu-3.stations.invalid:8132"_L1},
    {"s15"_L1, "Radio NRi"_L1, "Radio NRI"_L1, "http://radio-nri.stations.invalid:8024"_L1},
    {"S16"_L1, "Telugu One"_L1, "Telugu One Universal"_L1, "http://tori.stations.invalid:8232 "_L1},
}};

// Two columns, six rows 600 twips apart; the second column overlaps the first.
const std::array<StationButtonPlace, 12> TeluguButtonPlaces{{
    {"s6"_L1, 0, 2400, 2535},
    {"s4"_L1, 0, 1800, 2295},
    {"s15"_L1, 1440, 600, 2535},
    {"s9"_L1, 2160, 2400, 1815},
    {"S14"_L1, 1320, 0, 2655},
    {"s2"_L1, 0, 600, 1815},
    {"s3"_L1, 0, 1200, 2055},
    {"s5"_L1, 2040, 1800, 1935},
    {"s7"_L1, 0, 3000, 2775},
    {"s8"_L1, 2400, 3000, 1575},
    {"s1"_L1, 0, 0, 1575},
    {"S16"_L1, 1800, 1200, 2175},
}};
