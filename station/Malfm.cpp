#include "Malfm.h"

Malfm::Malfm() {
    setCaption("FM");
    setBorderStyle(forms::BorderFixedSingle);
    setClientSize(20010, 10695);
}
