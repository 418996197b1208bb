#pragma once
// URL helpers: percent-encoding, form bodies, safe log forms and the scheme policy.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// Percent-encodes every byte except the unreserved set (A-Z a-z 0-9 - . _ ~) and the bytes in keep.
// UTF-8 text is encoded byte by byte; space becomes %20.
std::string PercentEncode(std::string_view text, std::string_view keep = {});
// Decodes %XX escapes (and '+' as space when plusIsSpace); false on a malformed escape.
bool PercentDecode(std::string_view text, std::string& out, bool plusIsSpace = false);
// An application/x-www-form-urlencoded body: name=value pairs joined by '&', in the given order.
std::string FormUrlEncode(const FormFields& fields);
// The URL without its query, fragment and user information: the form to put in a log line.
std::string StripQuery(std::string_view url);
// True for https:// URLs and for http:// URLs whose host is exactly 127.0.0.1 (any port).
// Malformed URLs (spaces, control bytes, backslashes, no host) are refused.
bool IsHttpsOrLoopback(const std::string& url);

}  // namespace engine
