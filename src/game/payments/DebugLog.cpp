/*
 * Forwards payment log lines to the engine's log. The plain levels pass the text on unchanged,
 * while the named colours go through Colored and come out at information level.
 */
#include "game/payments/DebugLog.h"

#include <string>

#include "engine/core/Debug.h"

namespace hexfall {

void DebugLog::Log(std::string_view text) { engine::Debug::Log(text); }
void DebugLog::LogWarning(std::string_view text) { engine::Debug::LogWarning(text); }
void DebugLog::LogError(std::string_view text) { engine::Debug::LogError(text); }

// Colored("red", "x") logs <color=red>x</color>. The text is not escaped, so tags inside it stay
// in the line.
void DebugLog::Colored(std::string_view colorName, std::string_view text) {
    std::string line = "<color=";
    line.append(colorName).append(">").append(text).append("</color>");
    engine::Debug::Log(line);
}

void DebugLog::Yellow(std::string_view text) { Colored("yellow", text); }
void DebugLog::Orange(std::string_view text) { Colored("orange", text); }
void DebugLog::Red(std::string_view text) { Colored("red", text); }
void DebugLog::Green(std::string_view text) { Colored("green", text); }
void DebugLog::Blue(std::string_view text) { Colored("blue", text); }
void DebugLog::Purple(std::string_view text) { Colored("purple", text); }
void DebugLog::Black(std::string_view text) { Colored("black", text); }
void DebugLog::Grey(std::string_view text) { Colored("grey", text); }

}  // namespace hexfall
