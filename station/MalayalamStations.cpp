#include "MalayalamStations.h"

using namespace Qt::StringLiterals;

// s15 and s27 are the Tamil rows of the same names, stream and all.
const std::array<StationEntry, 16> MalayalamStations{{
    {"s1"_L1, "Hit Fm"_L1, "Hit Fm"_L1, "mms://hit-fm.stations.invalid/arabian_radio-hitfm-64"_L1},
    {"s2"_L1, "PineRadios"_L1, "Pine Radios"_L1, "http://pine-radios.stations.invalid/wpl.wpl"_L1},
    {"s3"_L1, "Radio kerala"_L1, "Radio kerala "_L1, "http://radio-kerala.stations.invalid:8000/"_L1},
    {"s4"_L1, "Space Radio"_L1, "Space Radio"_L1, "http://space-radio.stations.invalid:8542"_L1},
    {"s5"_L1, "Dum Dum"_L1, "Dum Dum"_L1, "mms://dum-dum.stations.invalid/radiodumdum"_L1},
    {"s6"_L1, "Malayali radio"_L1, "Malayali Radio"_L1,
     "rtsp://malayali-radio.stations.invalid/malayaliradioDC79039"_L1},
    {"s7"_L1, "Miracele"_L1, "Miracle"_L1, "mms://miracle.stations.invalid/miraclesradio1"_L1},
    {"s8"_L1, "wordtoworldradio"_L1, "wordtoworldradio"_L1,
     "mms://wordtoworldradio.stations.invalid/wordtoworldradio"_L1},
    {"s9"_L1, "radiomalankara"_L1, "radiomalankara"_L1, "mms://radiomalankara.stations.invalid/radiomalankara"_L1},
    {"s10"_L1, "Masti"_L1, "Masti tunes"_L1, "http://masti.stations.invalid/listen"_L1},
    {"s11"_L1, "radioteentaal"_L1, "radioteentaal"_L1, "http://radioteentaal.stations.invalid/masala128.wax"_L1},
    {"s12"_L1, "SWARGA sUDHA"_L1, "SWARGA sUDHA"_L1, "http://swarga-sudha.stations.invalid:8022"_L1},
    {"S13"_L1, "Nalvorin"_L1, "Nalvorin"_L1, "http://nalvorin.stations.invalid/rdja.asx"_L1},
    {"S14"_L1, "Malayalam"_L1, "Malayalam"_L1, "mms://malayalam.stations.invalid:80/malayalam"_L1},
    {"s15"_L1, "Shakthi"_L1, "Mirvoth Fm"_L1, "http://shakthi.stations.invalid/shakthifm"_L1},
    {"s27"_L1, "Jey"_L1, "Jey Fm "_L1, "http://jey.stations.invalid:8000/"_L1},
}};

// Two columns, eight rows 600 twips apart; s8 spans the frame. s27 lies wholly beneath s9, so
// the pointer never reaches it.
const std::array<StationButtonPlace, 16> MalayalamButtonPlaces{{
    {"s6"_L1, 0, 3000, 2415},
    {"s11"_L1, 2040, 1200, 1935},
    {"s4"_L1, 0, 1800, 2295},
    {"s15"_L1, 1920, 3600, 2055},
    {"S13"_L1, 2040, 2400, 1935},
    {"s12"_L1, 2040, 1800, 1935},
    {"s9"_L1, 1920, 0, 2055},
    {"s10"_L1, 1920, 600, 2055},
    {"S14"_L1, 2160, 3000, 1815},
    {"s2"_L1, 0, 600, 2175},
    {"s3"_L1, 0, 1200, 2295},
    {"s5"_L1, 0, 2400, 2295},
    {"s7"_L1, 0, 3600, 2175},
    {"s8"_L1, 0, 4200, 3975},
    {"s1"_L1, 0, 0, 2175},
    {"s27"_L1, 2160, 0, 1335},
}};
