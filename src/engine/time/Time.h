#pragma once
// Frame clock. The App sets these at the start of every frame; game code only reads them
// (timeScale, fixedDeltaTime and targetFrameRate are also written by the game).

namespace engine {

struct Time {
    static float deltaTime;          // seconds of this frame, scaled by timeScale
    static float unscaledDeltaTime;  // seconds of this frame, real
    static float timeScale;          // 1 = normal speed, 0 = paused game time
    static float fixedDeltaTime;     // seconds per physics step (0.02 by default)
    static float maximumDeltaTime;   // a longer frame is cut to this before scaling
    static float time;               // scaled seconds since start (inside FixedUpdate: the fixed clock)
    static float unscaledTime;       // real seconds since start
    static float fixedTime;          // scaled seconds of physics steps run
    static int frameCount;           // frames completed before this one
    static bool inFixedTimeStep;     // true while FixedUpdate runs
    static bool inFrame;             // true while the App runs a frame (false between frames)

    // Puts every field back to its start value (new App, new test).
    static void Reset();
};

struct Application {
    static int targetFrameRate;  // -1: the platform default (60 on the real clock)
    static bool isPlaying;
};

}  // namespace engine
