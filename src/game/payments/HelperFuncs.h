#pragma once
// The payment kit's shared functions: user and order ids, money text, the failure notice, Base64 and
// zlib texts, and the e-mail test.

#include <cstdint>
#include <string>

namespace hexfall {

class HelperFuncs final {
public:
    // userId of the registered FunctionDefine (0 when none is registered).
    static int32_t GetUserId();
    // "yyyy-M-d" of today (local) + "-" + GetTimeStamp() + "-" + six random digits (100000..999998) + "-"
    // + userId: the app order id of every launch.
    static std::string GenerateOrderId(int32_t userId);
    // Whole milliseconds from 1970-01-01 00:00 to now, both as local clock values, as decimal text.
    static std::string GetTimeStamp();
    // Money text of the deposit dialog: cut to four decimals, rounded up to two, trailing zero decimals
    // dropped ("4.99", "5", "4.5", "4.05"); always a point, whatever the locale.
    static std::string AutoDoubleCash(double cash);
    // The kit's failure notice: a yellow log line only, the player sees nothing.
    static void ShowNotification(const std::string& str);
    // Standard padded Base64 of the text's bytes.
    static std::string StringToBase64String(const std::string& source);
    // The text behind standard Base64; empty (and a log line) when str is not Base64.
    static std::string Base64StringToString(const std::string& str);
    // True when the lower-cased text is a whole e-mail address of the accepted shape.
    static bool IsEmailString(const std::string& email);
    // The text as a zlib stream in Base64; empty for empty text. Never throws.
    static std::string ZipCompress(const std::string& param);
    // The reverse of ZipCompress; empty (and a log line) on any failure. Never throws.
    static std::string ZipDecompress(const std::string& param);
};

}  // namespace hexfall
