#pragma once
// Card-number and expiry-date rules of the card form, free of any UI so they can be checked alone.

#include <optional>
#include <string>

namespace hexfall {

class CreditCard final {
public:
    // The Luhn test over the characters' digit values, taken from the right; every second one from the
    // second-last is doubled (less 9 from 10 up). Empty counts as valid (the length check refuses it first).
    // A character that is not a digit makes the number invalid.
    static bool IsLuhnValid(const std::string& number);

    // The year of an expiry text ("MM/YY" or "MM/YYYY"): the part after the first '/', plus 2000 when it is
    // 99 or less. nullopt when that part is not a plain number ("12//025"). Never throws.
    static std::optional<int> ExpiryYear(const std::string& date);

    // The two launch fields of an expiry text: the month before the first '/', and the year after it
    // ("20" put in front of a two-digit year).
    struct Expiry {
        std::string month;
        std::string year;
    };
    static Expiry SplitExpiry(const std::string& date);
};

}  // namespace hexfall
