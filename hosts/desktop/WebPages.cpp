/*
 * Answers the game's requests for a web page by checking the address and passing it to the
 * desktop's opener program. The jumpUrl handler asks isOpenable first and starts a process only on
 * a yes. Both handlers return a default HostValue whatever happens, so the caller learns of a
 * refusal or a failed start only through the log.
 */
#include "hosts/desktop/WebPages.h"

#include "engine/Host.h"
#include "engine/Log.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>

extern char** environ;

namespace desktop {
namespace {

constexpr std::string_view SCHEME = "https://";
// Names reserved never to resolve: the build's placeholder addresses.
constexpr std::string_view PLACEHOLDER = ".invalid";

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

void open(const std::string& address) {
    // The address is one argument of the opener: no shell ever reads it.
    std::string opener = "xdg-open";
    char* argv[] = {opener.data(), const_cast<char*>(address.c_str()), nullptr};
    pid_t child = 0;
    // posix_spawnp looks the opener up in PATH and returns its error number directly, so zero
    // means the process was started.
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv, environ) != 0) {
        eng::log("no browser to open %s", address.c_str());
        return;
    }
    // The opener hands the page to the browser and ends at once.
    int status = 0;
    // Collects the ended child so that no zombie stays behind; the caller blocks until then.
    waitpid(child, &status, 0);
}

}  // namespace

bool isOpenable(const std::string& address) {
    if (address.rfind(SCHEME, 0) != 0) return false;
    // Printable ASCII only: no spaces, quotes or control characters.
    const bool plain = std::all_of(address.begin(), address.end(), [](unsigned char c) {
        return c > 0x20 && c < 0x7f && c != '"' && c != '\'' && c != '\\';
    });
    if (!plain) return false;
    const std::string_view rest = std::string_view(address).substr(SCHEME.size());
    // The host ends at the first slash, question mark or hash; "Shop.Example.:443" then becomes
    // "shop.example".
    std::string host(rest.substr(0, rest.find_first_of("/?#")));
    if (const auto at = host.rfind('@'); at != std::string::npos) return false;  // no user info
    if (const auto colon = host.find(':'); colon != std::string::npos) host.resize(colon);
    std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return std::tolower(c); });
    while (!host.empty() && host.back() == '.') host.pop_back();
    // Trailing dots are gone by now, so "localhost." fails for want of a dot and "x.invalid."
    // still matches the placeholder.
    return !host.empty() && host.find('.') != std::string::npos && !endsWith(host, PLACEHOLDER);
}

void defineWebPages() {
    eng::Host::get().define("jumpUrl", [](const std::vector<eng::HostValue>& args) {
        // A missing or non-string argument ends the call without a log line.
        const auto* address = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
        if (!address) return eng::HostValue{};
        if (isOpenable(*address)) {
            open(*address);
        } else {
            eng::log("the page %s is not opened: it is no public https address", address->c_str());
        }
        return eng::HostValue{};
    });
    eng::Host::get().define("showYSZC", [](const std::vector<eng::HostValue>&) {
        eng::log("Privacy: the game keeps its progress and settings on this computer only, and sends nothing anywhere.");
        return eng::HostValue{};
    });
}

}  // namespace desktop
