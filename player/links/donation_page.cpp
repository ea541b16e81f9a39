/*
 * Opens the donation page through the shell, shown normally.
 */
#include "links/donation_page.h"

#include "system/shell/shell_execute.h"

void openDonationPage() { sys::ShellExecuteA(3, "open", DonationPage, nullptr, nullptr, sys::SW_SHOWNORMAL); }
