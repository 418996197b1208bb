#pragma once
// A repeating game-time timer polled by its owner.

namespace hexfall {

class IntervalTime final {
public:
    // The first tick comes interval game seconds from now.
    explicit IntervalTime(float interval);
    // True when game time is strictly past nextTime; it then re-arms for interval seconds from now.
    // Never true while the game is paused (time scale 0) once armed.
    bool IsNextTime();

    float interval;
    float nextTime;
};

}  // namespace hexfall
