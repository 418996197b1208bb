#pragma once
// CustomDebug: log lines wrapped in a rich-text colour tag ("<color=#RRGGBB>message</color>").

#include <string>
#include <string_view>

#include "game/Common.h"

namespace hexfall {

class CustomDebug final {
  public:
    // Information line, white unless a colour is given.
    static void Log(std::string_view message, const Color& color = Color::white());
    // Warning line, yellow (FFEB04) unless a colour is given.
    static void LogWarning(std::string_view message, const Color& color = Color::yellow());
    // Error line, red unless a colour is given.
    static void LogError(std::string_view message, const Color& color = Color::red());
    // "<color=#" + RRGGBB (channels clamped to 0..1, rounded; alpha ignored) + ">" + message + "</color>".
    static std::string FormatMessageWithColor(std::string_view message, const Color& color);
};

}  // namespace hexfall
