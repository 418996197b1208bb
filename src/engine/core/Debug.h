#pragma once
// Engine log: every game log line goes through here into one replaceable sink.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Log, Warning, Error };

class Debug final {
public:
    using Sink = std::function<void(LogType, std::string_view)>;

    // Writes one information line. Any thread that owns the main loop may call it.
    static void Log(std::string_view message);
    // Writes one warning line.
    static void LogWarning(std::string_view message);
    // Writes one error line.
    static void LogError(std::string_view message);
    // Writes one line of the given severity.
    static void Write(LogType type, std::string_view message);

    // Replaces the sink (nullptr restores the default stderr sink). Returns the previous one.
    static Sink SetSink(Sink sink);
};

}  // namespace engine
