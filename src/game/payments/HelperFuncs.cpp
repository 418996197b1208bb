/*
 * Stateless helpers around the engine's clock, Base64 and zlib and the registered FunctionDefine.
 * An order id joins the date, GetTimeStamp, a random number and the user id, while ZipCompress and
 * ZipDecompress form a round trip through zlib and Base64. Decoding failures are reported by a log
 * line and an empty string rather than an exception, so an empty result alone does not tell a
 * caller whether the input was empty or damaged.
 */
#include "game/payments/HelperFuncs.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <regex>

#include "engine/core/DateTime.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Zlib.h"
#include "game/payments/DebugLog.h"
#include "game/payments/FunctionDefine.h"
#include "game/payments/RandomCenter.h"

namespace hexfall {

int32_t HelperFuncs::GetUserId() {
    const FunctionDefine* fd = FunctionDefine::Instance();
    return fd ? fd->userId : 0;
}

// Month and day are not zero-padded, so March appears as "3" and the id has no fixed length.
std::string HelperFuncs::GenerateOrderId(int32_t userId) {
    const engine::DateTime today = engine::DateTime::Now();
    const int32_t r = RandomCenter::Instance().Range(100000, 999999);
    return std::to_string(today.year()) + "-" + std::to_string(today.month()) + "-" + std::to_string(today.day()) +
           "-" + GetTimeStamp() + "-" + std::to_string(r) + "-" + std::to_string(userId);
}

std::string HelperFuncs::GetTimeStamp() {
    // Local wall-clock seconds (the engine's clock, overridable in tests) plus the real clock's millisecond.
    using namespace std::chrono;
    // The remainder keeps only the part within the second, 0 to 999, so adding it cannot spill
    // into the seconds: 1000 seconds and 25 ms give "1000025".
    const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() % 1000;
    return std::to_string(engine::DateTime::Now().seconds * 1000 + ms);
}

std::string HelperFuncs::AutoDoubleCash(double cash) {
    // The inner floor drops everything past the fourth decimal before ceil rounds up, so tiny
    // excess does not cost a cent: 4.00004 becomes 40000, 400, then 4. A real third or fourth
    // decimal does round up: 1.23456 becomes 12345, 123.45, 124, then 1.24.
    const double v = std::ceil(std::floor(cash * 10000) / 100) / 100;
    char buf[64];
    // to_chars ignores the C locale, so the separator is always a point.
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
    std::string text(buf, res.ptr);
    const size_t point = text.find('.');
    // Text without exactly two decimals, such as "inf", is returned untouched, which keeps the
    // index accesses below in range.
    if (point == std::string::npos || point + 3 != text.size()) return text;
    const char d1 = text[point + 1], d2 = text[point + 2];
    if (d1 == '0' && d2 == '0') return text.substr(0, point);
    if (d2 == '0') return text.substr(0, point + 2);
    return text;
}

void HelperFuncs::ShowNotification(const std::string& str) { DebugLog::Yellow("ShowNotification = " + str); }

std::string HelperFuncs::StringToBase64String(const std::string& source) { return engine::Base64Encode(source); }

std::string HelperFuncs::Base64StringToString(const std::string& str) {
    auto bytes = engine::Base64Decode(str);
    if (!bytes) {
        DebugLog::LogWarning("Base64StringToString: the text is not Base64");
        return {};
    }
    return std::move(*bytes);
}

bool HelperFuncs::IsEmailString(const std::string& email) {
    // After the @ the pattern takes one label without hyphens, an ending of two or three letters
    // and optionally two more, so "com.br" fits while a four-letter ending or an extra subdomain
    // does not.
    static const std::regex mailReg(R"([0-9A-Za-z\-_.]+@[0-9a-z]+\.[a-z]{2,3}(\.[a-z]{2})?)");
    std::string lower = email;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::regex_match(lower, mailReg);
}

std::string HelperFuncs::ZipCompress(const std::string& param) {
    if (param.empty()) return {};
    const std::string compressedData = engine::ZlibCompress(param);
    // A zlib stream has a header even for tiny input, so empty output can only mean failure.
    if (compressedData.empty()) {
        DebugLog::LogError("ZipCompress fail zlib gave no stream");
        return {};
    }
    DebugLog::Log("ZipCompress compressedData.Length = " + std::to_string(compressedData.size()));
    return engine::Base64Encode(compressedData);
}

std::string HelperFuncs::ZipDecompress(const std::string& param) {
    if (param.empty()) return {};
    const auto stream = engine::Base64Decode(param);
    if (!stream) {
        DebugLog::LogError("ZipDecompress fail the text is not Base64");
        return {};
    }
    // The order mirrors ZipCompress: Base64 comes off first, then zlib.
    auto text = engine::ZlibDecompress(*stream);
    if (!text) {
        DebugLog::LogError("ZipDecompress fail the zlib stream is damaged");
        return {};
    }
    return std::move(*text);
}

}  // namespace hexfall
