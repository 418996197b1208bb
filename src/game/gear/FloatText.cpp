/*
 * Turns a float into its shortest round-trip digits and widens it through them, so 0.1f becomes
 * 0.1 rather than 0.10000000149.
 */
#include "game/gear/FloatText.h"

#include <charconv>
#include <cstdlib>

namespace hexfall {

std::string FloatText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so result.ptr marks the end.
    return std::string(buffer, result.ptr);
}

double FloatForJson(float value) {
    return std::strtod(FloatText(value).c_str(), nullptr);
}

}  // namespace hexfall
