#include "Form2.h"

#include "Mainmap.h"
#include "navigation.h"
#include "system/network/connectivity.h"

// A site that is up around the clock: if its home page cannot be reached, nothing can.
const QString Form2::ReachabilityUrl = QStringLiteral("http://www.wikipedia.org/");

Form2::Form2() {
    setCaption("Form2");
    Load = [this] { Form_Load(); };
    clk1.Click = [this] { clk1_Click(); };
    clk2.Click = [this] { clk2_Click(); };
}

bool Form2::IsUrlReachable(const QString& Url) {
    return sys::InternetCheckConnectionA(Url.toLatin1().constData(), sys::FLAG_ICC_FORCE_CONNECTION, 0) != 0;
}

void Form2::Form_Load() {
    Hide();
    const QString Url = ReachabilityUrl;
    if (IsUrlReachable(Url))
        clk1_Click();
    else
        clk2_Click();
}

void Form2::clk1_Click() {
    forms::the<Mainmap>().Show();
    Hide();
}

void Form2::clk2_Click() {
    navigation::showMp3Window();
    Hide();
}
