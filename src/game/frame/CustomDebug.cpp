/*
 * Wraps a message in a colour tag and hands it to the engine's Debug log; the three log calls
 * differ only in the level they use.
 */
#include "game/frame/CustomDebug.h"

#include <algorithm>
#include <cmath>

namespace hexfall {
namespace {
void AppendChannel(std::string& out, float channel) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // NaN clamps to 0 so a bad colour still gives six digits.
    float c = std::isnan(channel) ? 0.f : std::clamp(channel, 0.f, 1.f);
    // Rounds to the nearest of 256 steps: 0.5 gives 127.5, which lround takes to 128, written as
    // 80.
    int v = static_cast<int>(std::lround(c * 255.f));
    out += kDigits[(v >> 4) & 0xF];
    out += kDigits[v & 0xF];
}
}  // namespace

std::string CustomDebug::FormatMessageWithColor(std::string_view message, const Color& color) {
    std::string out = "<color=#";
    AppendChannel(out, color.r);
    AppendChannel(out, color.g);
    AppendChannel(out, color.b);
    out += '>';
    // The message is copied as it is, so tags of its own stay in the line.
    out += message;
    out += "</color>";
    return out;
}

void CustomDebug::Log(std::string_view message, const Color& color) {
    Debug::Log(FormatMessageWithColor(message, color));
}

void CustomDebug::LogWarning(std::string_view message, const Color& color) {
    Debug::LogWarning(FormatMessageWithColor(message, color));
}

void CustomDebug::LogError(std::string_view message, const Color& color) {
    Debug::LogError(FormatMessageWithColor(message, color));
}

}  // namespace hexfall
