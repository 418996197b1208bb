// The card form's rules on their own: the Luhn test, the number grouping, the expiry-date formatter and
// parser, the field checks with their messages, and the per-mode character filters.

#include <gtest/gtest.h>

#include "game/shop/CreditCard.h"
#include "game/shop/NoticeInputField.h"

namespace hexfall {
namespace {

// For 4111111111111111 every second digit from the right is doubled: 8 from the 4, 14 from seven
// ones, plus 8 for the digits left alone, which makes 30, a multiple of 10. Ending in 2 it makes
// 31 and is refused. An empty text sums to 0 and passes, so refusing an empty field is left to the
// length check.
TEST(CreditCard, LuhnAcceptsKnownGoodNumbersAndRefusesAlteredOnes) {
    const struct {
        const char* number;
        bool valid;
    } cases[] = {{"4111111111111111", true},
                 {"30569309025904", true},
                 {"4222222222222", true},
                 {"5555555555554444", true},
                 {"4111111111111112", false},
                 {"30569309025905", false},
                 {"", true},
                 {"4111x11111111111", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(CreditCard::IsLuhnValid(c.number), c.valid);
    }
}

// Spaces don't count towards the length, and the grouped text passes as the plain digits do.
// 30569309025904 has exactly 14 digits and marks the lower limit.
TEST(NoticeInputField, CardNumberNeedsFourteenDigitsAndTheLuhnTest) {
    using F = NoticeInputField;
    const struct {
        const char* text;
        bool valid;
    } cases[] = {{"4111 1111 1111 1111 ", true},  // as the formatter leaves it
                 {"4111111111111111", true},     {"30569309025904", true},
                 {"4222222222222", false},  // Luhn-valid but 13 digits
                 {"4111 1111 1111 1112", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto error = F::CardNumberError(c.text);
        EXPECT_EQ(!error, c.valid);
        if (error) {
            EXPECT_EQ(*error, F::kCardNumberMessage);
        }
    }
}

// Text that is already grouped comes out unchanged, so the function can run again after every
// keystroke. An unfinished group gets no space.
TEST(NoticeInputField, GroupsTheCardNumberInFoursEachFollowedByASpace) {
    EXPECT_EQ(NoticeInputField::GroupCardNumber("4111111111111111"), "4111 1111 1111 1111 ");
    EXPECT_EQ(NoticeInputField::GroupCardNumber("4111 11"), "4111 11");
    EXPECT_EQ(NoticeInputField::GroupCardNumber("305693090259"), "3056 9309 0259 ");
}

// lastLength is the text's length before the edit and tells typing from deleting. 12 reached from
// length 1 gains its slash; 12 reached from length 3 is left alone, or the slash would come back
// each time the player deleted it.
TEST(NoticeInputField, DateFormatterFollowsTheTypedCharacters) {
    const struct {
        const char* text;
        int lastLength;
        const char* result;
    } cases[] = {
        {"5", 0, "05/"},    {"1", 0, "1"},     {"0", 0, "0"},     {"/", 0, ""},
        {"13", 1, "1"},     {"12", 1, "12/"},  {"10", 1, "10/"},  {"12", 3, "12"},  // deleting back
        {"0/", 1, "0"},     {"7/", 1, "07/"},  {"1/", 1, "01/"},  {"/5", 1, "/5"},  // not a number: left
        {"123", 2, "12/3"}, {"12/", 2, "12/"}, {"1/2", 2, "1/2"}, {"12/25", 4, "12/25"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " after " + std::to_string(c.lastLength));
        EXPECT_EQ(NoticeInputField::FormatCardDate(c.text, c.lastLength), c.result);
    }
}

// The slash is looked for first: 1225 has none and gets the date message, though its length is
// wrong too. Next comes the length, where 1/25 and 12/025 fail with 4 and 6 characters. Texts of 5
// or 7 characters go on to the year, which must lie between the given 2025 and 2099.
TEST(NoticeInputField, DateChecksGiveTheFirstFailingMessage) {
    using F = NoticeInputField;
    const struct {
        const char* text;
        const char* message;  // nullptr: valid
    } cases[] = {{"12/24", F::kYearMessage},   {"12/25", nullptr},         {"12/2100", F::kYearMessage},
                 {"12/2099", nullptr},         {"00/30", nullptr},         {"1/25", F::kYearLengthMessage},
                 {"122", F::kDateMessage},     {"1225", F::kDateMessage},  {"12/025", F::kYearLengthMessage},
                 {"12//025", F::kYearMessage}, {"12/2a", F::kYearMessage}, {"/1234", F::kYearMessage},
                 {"12/-1", F::kYearMessage}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto error = F::DateError(c.text, 2025);
        EXPECT_EQ(error.value_or(""), c.message ? c.message : "");
    }
}

// Broken text gives an empty result instead of an exception, even when the year has too many
// digits for an integer. A two-digit year counts from 2000, so 30 becomes 2030.
TEST(CreditCard, ExpiryYearNeverThrowsOnBrokenDates) {
    for (const char* text : {"12//025", "12/", "/", "", "12/99999999999999999999", "ab/cd", "12/2030/1"}) {
        SCOPED_TRACE(text);
        EXPECT_NO_THROW(EXPECT_FALSE(CreditCard::ExpiryYear(text)));
    }
    EXPECT_EQ(CreditCard::ExpiryYear("12/30"), 2030);
    EXPECT_EQ(CreditCard::ExpiryYear("12/2031"), 2031);
}

// Both parts stay text, so the month keeps its leading zero: 07, not 7.
TEST(CreditCard, ExpirySplitsIntoMonthAndFourDigitYear) {
    const struct {
        const char* date;
        const char* month;
        const char* year;
    } cases[] = {{"12/30", "12", "2030"}, {"07/2031", "07", "2031"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        const auto e = CreditCard::SplitExpiry(c.date);
        EXPECT_EQ(e.month, c.month);
        EXPECT_EQ(e.year, c.year);
    }
}

// A result of 0 means the character is dropped. The number mode lets spaces through and the date
// mode slashes, since the formatters write these into the fields themselves. Names take plain
// English letters, so an accented one is dropped.
TEST(NoticeInputField, FiltersKeepOnlyEachModesCharacters) {
    const struct {
        NIFType mode;
        char32_t in;
        char32_t out;
    } cases[] = {
        {NIFType::Email, 'A', 'a'},      {NIFType::Email, 'z', 'z'},    {NIFType::Email, '@', '@'},
        {NIFType::Email, '.', '.'},      {NIFType::Email, '_', '_'},    {NIFType::Email, '-', '-'},
        {NIFType::Email, ' ', 0},        {NIFType::Email, '+', 0},      {NIFType::CardNumber, '7', '7'},
        {NIFType::CardNumber, ' ', ' '}, {NIFType::CardNumber, '-', 0}, {NIFType::CreditDate, '/', '/'},
        {NIFType::CreditDate, '3', '3'}, {NIFType::CreditDate, '-', 0}, {NIFType::EnName, 'Q', 'Q'},
        {NIFType::EnName, '1', 0},       {NIFType::EnName, U'é', 0},    {NIFType::CVC, '9', '9'},
        {NIFType::CVC, 'a', 0}};
    for (const auto& c : cases) {
        // Both values are traced as numbers, because a char32_t has no plain text form in a
        // std::string.
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + ":" + std::to_string(static_cast<int>(c.in)));
        EXPECT_EQ(NoticeInputField::FilterChar(c.mode, c.in), c.out);
    }
}

}  // namespace
}  // namespace hexfall
