/*
 * Sends every log line through Write to one process-wide sink, which prints to stderr until
 * SetSink replaces it.
 */
#include "engine/core/Debug.h"

#include <cstdio>

namespace engine {
namespace {

void StderrSink(LogType type, std::string_view message) {
    const char* prefix = type == LogType::Error ? "[error] " : type == LogType::Warning ? "[warn] " : "";
    // A string_view need not end in a null, so the length is passed as the precision.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

Debug::Sink& CurrentSink() {
    static Debug::Sink sink = StderrSink;
    return sink;
}

}  // namespace

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }

void Debug::Write(LogType type, std::string_view message) {
    auto& sink = CurrentSink();
    if (sink) sink(type, message);
}

Debug::Sink Debug::SetSink(Sink sink) {
    Sink previous = CurrentSink();
    // An empty sink is swapped for the default one, so passing nullptr does not silence the log.
    CurrentSink() = sink ? std::move(sink) : Sink(StderrSink);
    return previous;
}

}  // namespace engine
