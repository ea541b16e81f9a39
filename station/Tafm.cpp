#include "Tafm.h"

Tafm::Tafm() {
    setCaption("FM");
    setBorderStyle(forms::BorderFixedSingle);
    setClientSize(20010, 10695);
}
