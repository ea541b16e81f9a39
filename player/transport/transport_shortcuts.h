#pragma once
// TransportShortcuts: Ctrl+P, Ctrl+N, Ctrl+R and Ctrl+S run the play, next, previous and stop
// clicks. The window previews the keys, and the key still goes on to the focused control.
class PlayerWindow;

class TransportShortcuts {
public:
    explicit TransportShortcuts(PlayerWindow& window);

    void Form_KeyDown(int& KeyCode, int Shift);

private:
    PlayerWindow& window_;
};
