/*
 * Pure string rules for card input: a checksum over the number, and two readings of the expiry
 * text split at its first slash, one as a checked number and one as plain text.
 */
#include "game/shop/CreditCard.h"

#include <charconv>

namespace hexfall {

bool CreditCard::IsLuhnValid(const std::string& number) {
    int sum = 0;
    bool twice = false;
    for (auto it = number.rbegin(); it != number.rend(); ++it) {
        if (*it < '0' || *it > '9') return false;
        int d = *it - '0';
        if (twice) {
            d *= 2;
            // Same as adding the product's two digits: 8 doubled is 16, and 16 - 9 = 7 = 1 + 6.
            if (d >= 10) d -= 9;
        }
        sum += d;
        twice = !twice;
    }
    return sum % 10 == 0;
}

std::optional<int> CreditCard::ExpiryYear(const std::string& date) {
    const size_t slash = date.find('/');
    if (slash == std::string::npos) return std::nullopt;
    const std::string part = date.substr(slash + 1);
    // Six characters at most keep the value far inside an int.
    if (part.empty() || part.size() > 6) return std::nullopt;
    int year = 0;
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), year);
    if (ec != std::errc{} || end != part.data() + part.size() || year < 0) return std::nullopt;
    return year <= 99 ? year + 2000 : year;
}

CreditCard::Expiry CreditCard::SplitExpiry(const std::string& date) {
    const size_t slash = date.find('/');
    Expiry e;
    e.month = date.substr(0, slash);
    const std::string rest = slash == std::string::npos ? std::string() : date.substr(slash + 1);
    // The length of the whole text decides: "12/25" has five characters and gives "2025",
    // "12/2025" keeps its own year.
    e.year = date.size() == 5 ? "20" + rest : rest;
    return e;
}

}  // namespace hexfall
