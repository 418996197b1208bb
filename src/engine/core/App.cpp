#include "engine/core/App.h"

#include <algorithm>
#include <chrono>
#include <functional>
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

App::~App() {
    Shutdown();
    world_.DestroyAll();
    systems_.clear();
    Application::isPlaying = false;
    if (g_app == this) g_app = nullptr;
}

App* App::Current() { return g_app; }

// By index: a system's callback may add another system (lazily, on first use), which grows the list.
void App::ForEachSystem(const std::function<void(EngineSystem&)>& fn) {
    for (size_t i = 0; i < systems_.size(); ++i) fn(*systems_[i]);
}

void App::Step(float dt) {
    dt = std::clamp(dt, 0.f, Time::maximumDeltaTime);
    Time::unscaledDeltaTime = dt;
    Time::deltaTime = dt * Time::timeScale;
    Time::unscaledTime += dt;
    Time::time += Time::deltaTime;

    Input::BeginFrame();
    ForEachSystem([&](EngineSystem& s) { s.BeginFrame(); });
    world_.RunPendingStarts();

    fixedAccumulator_ += Time::deltaTime;
    const float step = Time::fixedDeltaTime;
    while (step > 0 && fixedAccumulator_ + 1e-6f >= step) {
        Time::inFixedTimeStep = true;
        world_.FixedUpdate();
        ForEachSystem([&](EngineSystem& s) { s.FixedStep(step); });
        Time::inFixedTimeStep = false;
        Time::fixedTime += step;
        fixedAccumulator_ -= step;
        world_.RunPendingStarts();
    }
    if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;

    world_.RunPendingStarts();
    world_.Update();
    ForEachSystem([&](EngineSystem& s) { s.Update(); });
    world_.RunRoutines();
    world_.LateUpdate();
    ForEachSystem([&](EngineSystem& s) { s.LateUpdate(); });
    ForEachSystem([&](EngineSystem& s) { s.Render(); });
    world_.EndOfFrame();
    ForEachSystem([&](EngineSystem& s) { s.EndFrame(); });
    ++Time::frameCount;
}

void App::Run(int maxFrames) {
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    for (int frame = 0; !quitRequested_ && (maxFrames < 0 || frame < maxFrames); ++frame) {
        auto now = clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        Step(frame == 0 ? 1.f / 60.f : dt);
        int fps = Application::targetFrameRate > 0 ? Application::targetFrameRate : 60;
        auto frameEnd = now + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / fps));
        std::this_thread::sleep_until(frameEnd);
    }
}

void App::RunFixed(int frames, float dt) {
    for (int i = 0; i < frames && !quitRequested_; ++i) Step(dt);
}

void App::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    world_.BroadcastApplicationQuit();
    PlayerPrefs::Save();
    ForEachSystem([&](EngineSystem& s) { s.Shutdown(); });
}

void App::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    world_.BroadcastApplicationPause(paused);
    if (paused) PlayerPrefs::Save();
}

}  // namespace engine
