/*
 * Drives the program frame by frame: Step advances the shared static Time fields, then calls the
 * World and the systems in a fixed order, so state set early in a frame is visible to the later
 * passes. Run, RunPaced and RunFixed differ only in the dt they give Step and in how they wait
 * between frames. Shutdown does its work once, whether it is called directly or reached through
 * the destructor.
 */
#include "engine/core/App.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/input/Input.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
App* g_app = nullptr;
}

App::App() {
    g_app = this;
    Time::Reset();
    Input::Reset();
    Application::isPlaying = true;
    // Preferences reach the disk whenever a scene activates.
    world_.sceneActivated.AddListener(nullptr, "App.SavePrefs", [](Scene&) { PlayerPrefs::Save(); });
}

// g_app stays set while objects and systems are torn down, so Current() still works from their
// callbacks. The World is emptied before the systems go, so components can still reach a system in
// OnDestroy.
App::~App() {
    Shutdown();
    world_.DestroyAll();
    // OnDestroy at quit may still write preferences.
    PlayerPrefs::Save();
    systems_.clear();
    Application::isPlaying = false;
    // A newer App may have registered itself since; its pointer must not be cleared here.
    if (g_app == this) g_app = nullptr;
}

App* App::Current() { return g_app; }

void App::Step(float dt) {
    // A long stall is cut to maximumDeltaTime and a negative dt becomes 0. The excess is lost to
    // unscaledTime too, so that clock can fall behind real time.
    dt = std::clamp(dt, 0.f, Time::maximumDeltaTime);
    Time::unscaledDeltaTime = dt;
    Time::deltaTime = dt * Time::timeScale;
    Time::unscaledTime += dt;
    Time::time += Time::deltaTime;
    Time::inFrame = true;

    Input::BeginFrame();
    // Systems are walked by index: a callback run by one (a network reply) may add another on first use.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeginFrame();
    world_.RunPendingStarts();

    // Scaled time is banked here and spent in whole steps. With a step of 0.02, a frame of 0.05
    // runs two fixed steps and carries 0.01 into the next frame.
    fixedAccumulator_ += Time::deltaTime;
    const float step = Time::fixedDeltaTime;
    const float frameDelta = Time::deltaTime, frameTime = Time::time;
    // The small tolerance lets a sum that rounding left just short of a step still count as one. A
    // step of zero or less would never drain the accumulator, hence the first test.
    while (step > 0 && fixedAccumulator_ + 1e-6f >= step) {
        // Inside a fixed step the clock is the fixed one, so physics code written with deltaTime moves
        // by one step, not by the whole frame.
        Time::fixedTime += step;
        Time::inFixedTimeStep = true;
        Time::deltaTime = step;
        Time::time = Time::fixedTime;
        world_.FixedUpdate();
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep(step);
        Time::inFixedTimeStep = false;
        Time::deltaTime = frameDelta;
        Time::time = frameTime;
        fixedAccumulator_ -= step;
        // Components that appeared during this fixed step get their Start before the next one.
        world_.RunPendingStarts();
    }
    // The tolerance above can leave a tiny negative remainder, which must not build up as a debt.
    if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;

    world_.RunPendingStarts();
    world_.Update();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Update();
    world_.RunRoutines();
    world_.LateUpdate();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->LateUpdate();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Render();
    world_.EndOfFrame();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->EndFrame();
    ++Time::frameCount;
    Time::inFrame = false;
}

void App::Run(int maxFrames) {
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    for (int frame = 0; !quitRequested_ && (maxFrames < 0 || frame < maxFrames); ++frame) {
        auto now = clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        // The first frame has no earlier one to measure against, so it gets a nominal 1/60 s.
        Step(frame == 0 ? 1.f / 60.f : dt);
        int fps = Application::targetFrameRate > 0 ? Application::targetFrameRate : 60;
        // The deadline counts from this frame's own start, so a slow frame is not made up for by
        // shorter ones after it.
        auto frameEnd = now + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / fps));
        std::this_thread::sleep_until(frameEnd);
    }
}

void App::RunPaced(int frames, float dt) {
    using clock = std::chrono::steady_clock;
    auto next = clock::now();
    const auto step = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(dt));
    for (int i = 0; !quitRequested_ && (frames < 0 || i < frames); ++i) {
        Step(dt);
        // The deadline advances from the previous deadline, not from now: after a slow frame the
        // following ones skip sleeping until they have caught up.
        next += step;
        std::this_thread::sleep_until(next);
    }
}

void App::RunFixed(int frames, float dt) {
    for (int i = 0; i < frames && !quitRequested_; ++i) Step(dt);
}

void App::Shutdown() {
    if (shutDown_) return;
    // Set before the callbacks, so a Shutdown called from one of them returns at once.
    shutDown_ = true;
    world_.BroadcastApplicationQuit();
    PlayerPrefs::Save();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Shutdown();
}

void App::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    world_.BroadcastApplicationPause(paused);
    if (paused) PlayerPrefs::Save();
}

}  // namespace engine
