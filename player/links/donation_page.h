#pragma once
// The donation page every player window's Donate hot spot opens in the browser, and how it is
// opened.
#include "runtime/handles.h"

// The payment service's donation form. The host and the account are placeholders on the
// documentation domain; `bn` is passed percent-encoded as the service expects it.
inline constexpr const char* DonationPage =
    "https://payments.example.org/cgi-bin/webscr"
    "?cmd=_donations"
    "&business=donations%40example.org"
    "&lc=IN"
    "&item_name=Tunewell"
    "&currency_code=USD"
    "&bn=PP%2dDonationsBF%3abtn_donate_LG%2egif%3aNonHosted";

// Opens the donation page in the user's default browser (owner argument 3, as the windows pass
// it; the result is not read).
void openDonationPage();
