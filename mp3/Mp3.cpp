#include "Mp3.h"

Mp3::Mp3() {
    setCaption("Mp3 Player");
    setBorderStyle(forms::BorderFixedSingle);
    setClientSize(20010, 10695);
    file.setPattern("*.mp3");
}
