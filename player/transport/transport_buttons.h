#pragma once
// TransportButtons: the look and feel of the five transport hot spots. The pointer over a hot
// spot shows its hover picture, a button held on it its pressed picture, and both stay until the
// pointer reaches the bare face (`Main`), which also sets `Label2`'s tooltip. What the clicks do
// is each window kind's (PlayerWindow's transport click functions).
#include "forms/image.h"
#include "forms/label.h"

#include <array>

class PlayerWindow;

class TransportButtons {
public:
    explicit TransportButtons(PlayerWindow& window);
    TransportButtons(const TransportButtons&) = delete;
    TransportButtons& operator=(const TransportButtons&) = delete;

    // The pointer moved over the bare face: every hover and pressed picture goes.
    void Main_MouseMove();

private:
    // One hot spot with its two pictures and the window's flag that its hover picture shows.
    struct HotSpot {
        forms::Label& spot;
        forms::Image& hover;
        forms::Image& pressed;
        bool& hoverShowing;
    };

    static void bind(HotSpot& hotSpot);

    PlayerWindow& window_;
    // In the order the face clears them: previous, play, pause, stop, next.
    std::array<HotSpot, 5> hotSpots_;
};
