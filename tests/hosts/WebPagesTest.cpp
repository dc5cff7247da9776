// Which addresses the desktop hands to its browser: plain https addresses
// of hosts that can exist, and nothing a shell or a browser could misread.
#include "hosts/desktop/WebPages.h"

#include "Platform/NativeLauncher.h"

#include <gtest/gtest.h>

namespace {

TEST(WebPagesTest, OnlyPlainHttpsAddressesOfRealHostsOpen) {
    struct Case {
        const char* address;
        bool opens;
    };
    for (const Case& c : {
             Case{"https://example.org/games", true},
             Case{"https://store.example.com:8443/app?id=7#top", true},
             Case{"http://example.org/", false},                  // not https
             Case{"file:///etc/passwd", false},
             Case{"https://tovrin.invalid/store", false},         // the build's placeholders
             Case{"https://TOVRIN.INVALID./store", false},
             Case{"https://example.org/a b", false},             // a space
             Case{"https://example.org/\"; rm -rf ~", false},    // quotes
             Case{"https://example.org/\n", false},              // control characters
             Case{"https://user@example.org/", false},           // user info hides the host
             Case{"https://localhost/", false},                  // no dotted host
             Case{"https://", false},
             Case{"https://例え.jp/", false},                    // not plain ASCII
         }) {
        EXPECT_EQ(desktop::isOpenable(c.address), c.opens) << c.address;
    }
    // Every address this build carries is a placeholder: none opens.
    for (const std::string& address : {NativeLauncher::Url::REVIEW, NativeLauncher::Url::ABOUT_AS, NativeLauncher::Url::TWITTER})
        EXPECT_FALSE(desktop::isOpenable(address)) << address;
}

}  // namespace
