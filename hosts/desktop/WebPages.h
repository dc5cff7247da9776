// Web pages on the desktop: the host methods by which the game asks to open
// its store page, the maker's pages and its privacy note. An address opens
// in the desktop's own browser, started without a shell, and only when it
// is a plain https address of a host that can exist; anything else is only
// logged.
#pragma once

#include <string>

namespace desktop {

// Whether the game may hand the address to the browser.
bool isOpenable(const std::string& address);
// Defines the host's "jumpUrl" and "showYSZC".
void defineWebPages();

}  // namespace desktop
