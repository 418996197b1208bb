/*
 * Tests the URL helpers on plain strings, with no client or network. Encoding is checked against
 * exact output and by decoding it again. The other two tests are tables: one for what remains of a
 * URL once its private parts are removed for logging, the other for which URLs the scheme policy
 * accepts.
 */
#include <gtest/gtest.h>

#include "engine/net/Url.h"

namespace {

TEST(Url, PercentEncodingKeepsOnlyUnreservedBytes) {
    // Encoding works on bytes, not characters: the one letter "ệ" is three bytes in UTF-8 and
    // becomes %E1%BB%87.
    EXPECT_EQ(engine::PercentEncode("Việt"), "Vi%E1%BB%87t");
    EXPECT_EQ(engine::PercentEncode("a b&c=d+e%/~._-"), "a%20b%26c%3Dd%2Be%25%2F~._-");
    EXPECT_EQ(engine::FormUrlEncode({{"k y", "v&1"}, {"z", ""}}), "k%20y=v%261&z=");
    std::string back;
    ASSERT_TRUE(engine::PercentDecode(engine::PercentEncode("Việt & 100%"), back));
    EXPECT_EQ(back, "Việt & 100%");
    // The last argument turns on form decoding, where "+" stands for a space.
    ASSERT_TRUE(engine::PercentDecode("a+b", back, true));
    EXPECT_EQ(back, "a b");
    // A "%" needs two hex digits after it. These have none, one, a non-hex one, and one at the end
    // of longer text.
    for (const char* bad : {"%", "%4", "%G1", "abc%2"}) EXPECT_FALSE(engine::PercentDecode(bad, back)) << bad;
}

TEST(Url, StripQueryLeavesAFormSafeToLog) {
    // The text is cut at the first "?" or "#", and a user and password before the host are
    // dropped. An "@" in the path, or in a mailto address without "//", is kept.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"https://pay.example.com/v1/charge?card=4111&cvv=123", "https://pay.example.com/v1/charge"},
        {"https://example.com/a#frag?x", "https://example.com/a"},
        {"https://user:pw@example.com:8443/p?q", "https://example.com:8443/p"},
        {"http://127.0.0.1:8080/", "http://127.0.0.1:8080/"},
        {"https://example.com/path/with@sign", "https://example.com/path/with@sign"},
        {"mailto:a@b.c?subject=x", "mailto:a@b.c"},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::StripQuery(c.in), c.out) << c.in;
}

TEST(Url, SchemePolicyAllowsHttpsAndPlainHttpToLoopbackOnly) {
    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://example.com/", true},
        {"HTTPS://example.com", true},
        {"https://[2001:db8::1]:443/x", true},
        {"http://127.0.0.1:5000/pay", true},
        {"http://127.0.0.1/", true},
        {"http://example.com/", false},
        {"http://127.0.0.1.evil.com/", false},
        {"http://127.0.0.1@evil.com/", false},
        {"http://evil.com@127.0.0.1:80/", true},
        {"http://127.0.0.1:80x/", false},
        {"http://localhost/", false},
        {"ftp://127.0.0.1/", false},
        {"file:///etc/passwd", false},
        {"https:///nohost", false},
        {"https://exa mple.com/", false},
        {"https://example.com\\@evil.com/", false},
        {"example.com", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::IsHttpsOrLoopback(c.url), c.allowed) << c.url;
}

}  // namespace
