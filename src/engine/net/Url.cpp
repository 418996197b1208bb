/*
 * Escapes and unescapes URL text byte by byte, builds form bodies from the escaped pieces, and
 * cuts URLs apart by position to shorten them for logs or to decide whether their scheme and host
 * are acceptable. The functions share no state. Both URL cutters first isolate the authority, the
 * part between "://" and the path, because '@' and ':' have a special meaning only there.
 */
#include "engine/net/Url.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

bool IsUnreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

std::string PercentEncode(std::string_view text, std::string_view keep) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // The unsigned type keeps bytes above 0x7f positive, so the shift yields a table index from 0
    // to 15: byte 0xC3 gives 12 and 3, written as "%C3".
    for (unsigned char c : text) {
        // A zero byte is escaped even when keep contains one.
        if (IsUnreserved(c) || (c != '\0' && keep.find(static_cast<char>(c)) != std::string_view::npos)) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kDigits[c >> 4]);
            out.push_back(kDigits[c & 0x0f]);
        }
    }
    return out;
}

bool PercentDecode(std::string_view text, std::string& out, bool plusIsSpace) {
    // Clearing first means text must not be a view into out. On failure out holds what was decoded
    // before the bad escape.
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%') {
            // A missing digit counts as a bad one, so "%4" at the end of the text fails without
            // reading past it.
            const int hi = i + 1 < text.size() ? HexValue(text[i + 1]) : -1;
            const int lo = i + 2 < text.size() ? HexValue(text[i + 2]) : -1;
            if (hi < 0 || lo < 0) return false;
            out.push_back(static_cast<char>(hi * 16 + lo));
            i += 2;
        } else {
            out.push_back(plusIsSpace && c == '+' ? ' ' : c);
        }
    }
    return true;
}

std::string FormUrlEncode(const FormFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        // Even an empty name and value append "=", so out is non-empty after the first pair and no
        // separator gets lost.
        if (!out.empty()) out.push_back('&');
        out += PercentEncode(name);
        out.push_back('=');
        out += PercentEncode(value);
    }
    return out;
}

std::string StripQuery(std::string_view url) {
    // A failed find gives npos, the largest value, so min picks whichever mark comes first and
    // substr keeps the whole URL when there is neither.
    std::string_view cut = url.substr(0, std::min(url.find('?'), url.find('#')));
    const size_t schemeEnd = cut.find("://");
    if (schemeEnd == std::string_view::npos) return std::string(cut);
    const size_t hostStart = schemeEnd + 3;
    const size_t authorityEnd = std::min(cut.find('/', hostStart), cut.size());
    const size_t at = cut.substr(0, authorityEnd).rfind('@');
    if (at == std::string_view::npos || at < hostStart) return std::string(cut);
    return std::string(cut.substr(0, hostStart)) + std::string(cut.substr(at + 1));
}

bool IsHttpsOrLoopback(const std::string& url) {
    for (unsigned char c : url)
        if (c <= ' ' || c == '\\' || c >= 0x7f) return false;
    const size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos) return false;
    const std::string scheme = Lower(std::string_view(url).substr(0, schemeEnd));
    const size_t hostStart = schemeEnd + 3;
    const size_t authorityEnd = std::min(url.find_first_of("/?#", hostStart), url.size());
    std::string_view authority = std::string_view(url).substr(hostStart, authorityEnd - hostStart);
    if (const size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    std::string_view host = authority;
    size_t hostEnd = 0;
    // Starting the colon search at the bracket skips the colons inside the literal: "[::1]:80"
    // splits into "[::1]" and "80".
    if (!authority.empty() && authority.front() == '[') hostEnd = authority.find(']');  // IPv6 literal
    if (hostEnd == std::string_view::npos) return false;
    if (const size_t colon = authority.find(':', hostEnd); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        const std::string_view port = authority.substr(colon + 1);
        if (!std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); })) return false;
    }
    if (host.empty()) return false;
    if (scheme == "https") return true;
    return scheme == "http" && host == "127.0.0.1";
}

}  // namespace engine
