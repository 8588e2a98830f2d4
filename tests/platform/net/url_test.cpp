#include "platform/net/url.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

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
