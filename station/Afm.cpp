#include "Afm.h"

Afm::Afm() {
    setCaption("FM");
    setBorderStyle(forms::BorderFixedSingle);
    setClientSize(20010, 10695);
}
