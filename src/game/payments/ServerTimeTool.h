#pragma once
// The request clock: the device's Unix time taken once, advanced by the engine's real time since then,
// so later changes of the device clock do not move it.

#include <cstdint>

namespace hexfall {

class ServerTimeTool final {
public:
    // Stores seconds (Unix) and the real time of now when seconds > 0 and differs from the stored value.
    static void Set(double seconds);
    // The stored Unix seconds plus the real seconds elapsed since they were set.
    static double ServerTimeSpanSeconds();
    // ServerTimeSpanSeconds rounded to the nearest integer, halves to even: every request's "timestamp".
    static int32_t ServerTimeSpanSecondsInt32();

    static double serverTimeSpanSeconds;  // Unix seconds at the last Set
    static double realtimeSinceStartup;   // engine real time at the last Set, seconds
};

}  // namespace hexfall
