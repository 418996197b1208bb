#pragma once
// The payment kit's log wrapper: plain levels, and information lines wrapped in named colour tags.

#include <string_view>

namespace hexfall {

class DebugLog final {
public:
    // The engine log at information, warning and error level, text unchanged.
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    // "<color=NAME>" + text + "</color>" at information level.
    static void Yellow(std::string_view text);
    static void Orange(std::string_view text);
    static void Red(std::string_view text);
    static void Green(std::string_view text);
    static void Blue(std::string_view text);
    static void Purple(std::string_view text);
    static void Black(std::string_view text);
    static void Grey(std::string_view text);
    // The wrapped form for any colour name.
    static void Colored(std::string_view colorName, std::string_view text);
};

}  // namespace hexfall
