#pragma once
// The start-up router: never shown. When it loads it tests whether a well-known web site can be
// reached and opens the region chooser (online) or the MP3 window (offline), without a message.
// Its buttons serve as the two routes.
#include "forms/forms.h"

#include <QString>

class Form2 : public forms::Form {
public:
    forms::CommandButton clk1{this, {.left = 360, .top = 360, .width = 1215, .height = 495}, "clk1"};
    forms::CommandButton clk2{this, {.left = 360, .top = 960, .width = 1215, .height = 495}, "clk2"};
    forms::CommandButton clk3{this, {.left = 360, .top = 1560, .width = 1215, .height = 495}, "clk3"};

    // The address whose reachability decides the route.
    static const QString ReachabilityUrl;

    Form2();

    // A forced connection to the address's server; gives up after a few seconds.
    bool IsUrlReachable(const QString& Url);

private:
    void Form_Load();
    void clk1_Click();
    void clk2_Click();
};
