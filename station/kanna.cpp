#include "kanna.h"

kanna::kanna() {
    setCaption("FM");
    setBorderStyle(forms::BorderFixedSingle);
    setClientSize(20010, 10695);
}
