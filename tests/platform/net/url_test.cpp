#include "platform/net/url.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Urls, OnlyAFileAddressOfAnyCaseIsAFileOfThisMachine) {
    const struct {
        const char* url;
        bool isFile;
    } cases[] = {
        {"file:///srv/pack/Common.bundle", true},
        {"FILE:///srv/pack/Common.bundle", true},
        {"File:///srv/pack/Common.bundle", true},
        {"file:", true},
        {"http://example.com/pack/Common.bundle", false},
        {"https://example.com/pack/Common.bundle", false},
        // A path is read from this machine too, but it is no address.
        {"/srv/pack/Common.bundle", false},
        {"pack/Common.bundle", false},
        {"", false},
        {"files:///srv/pack/Common.bundle", false},
        {"filex:/srv/pack/Common.bundle", false},
        {"fil:///srv/pack/Common.bundle", false},
    };
    for (const auto& [url, isFile] : cases) {
        EXPECT_EQ(IsFileUrl(url), isFile) << url;
    }
}

TEST(Urls, AShownAddressHoldsNoUserOrPassword) {
    const struct {
        const char* url;
        const char* shown;
    } cases[] = {
        {"http://bob:s3cretpw@example.com:8000/packs/", "http://example.com:8000/packs/"},
        {"https://bob@example.com/", "https://example.com/"},
        {"HTTP://bob:pw@example.com", "HTTP://example.com"},
        // A password may hold an "@" of its own; the server's name holds none.
        {"http://bob:p@ss@[::1]:8000/a@b/c", "http://[::1]:8000/a@b/c"},
        {"http://example.com/a@b?c@d", "http://example.com/a@b?c@d"},
        {"http://bob:pw@example.com?x", "http://example.com?x"},
        {"file:///home/bob@work/pack/", "file:///home/bob@work/pack/"},
        {"mailto:bob@example.com", "mailto:bob@example.com"},
        {"/home/bob@work", "/home/bob@work"},
        {"", ""},
    };
    for (const auto& [url, shown] : cases) {
        EXPECT_EQ(ShownUrl(url), shown) << url;
    }
}

}  // namespace
}  // namespace platform
