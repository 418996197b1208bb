#pragma once
// App: owns the World and the engine systems, and runs frames.
//   Step(dt): input, Start pass, fixed steps (FixedUpdate + systems), Update, systems' Update (tweens),
//             routines and delayed calls, LateUpdate, systems' LateUpdate, render, end-of-frame
//             destroys and scene activation.
// Tests build an App, register scenes and step frames with exact binary dt values.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace engine {

// A piece of the platform stepped by the App (physics, tweens, UI, audio, rendering, network...).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void BeginFrame() {}            // before anything else of the frame (input, network poll)
    virtual void FixedStep(float /*dt*/) {} // after each round of FixedUpdate
    virtual void Update() {}                // after the components' Update
    virtual void LateUpdate() {}            // after the components' LateUpdate
    virtual void Render() {}                // draws the frame
    virtual void EndFrame() {}              // after destroys and scene activation
    virtual void Shutdown() {}              // once, when the App shuts down
};

class App final {
public:
    App();
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    static App* Current();
    World& world() { return world_; }

    template <class T, class... A>
    T& AddSystem(A&&... args) {
        auto s = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *s;
        systems_.push_back(std::move(s));
        return ref;
    }
    template <class T>
    T* GetSystem() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // Runs one frame of dt real seconds.
    void Step(float dt);
    // Runs frames on the real clock at Application::targetFrameRate until Quit (or maxFrames when >= 0).
    void Run(int maxFrames = -1);
    // Runs frames of a fixed dt without waiting (headless runs).
    void RunFixed(int frames, float dt);
    // Runs frames of a fixed dt, each held to dt of real time (replays in a window: the same frames as a
    // headless run, shown at their real speed). frames < 0 runs until Quit.
    void RunPaced(int frames, float dt);
    // Asks the loop to stop after this frame.
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // OnApplicationQuit for every component, stored preferences saved, systems shut down. Runs once.
    void Shutdown();
    // Window focus lost (true) or regained (false): OnApplicationPause for every component.
    void SetPaused(bool paused);

private:
    World world_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    float fixedAccumulator_ = 0;
    bool quitRequested_ = false;
    bool shutDown_ = false;
    bool paused_ = false;
};

}  // namespace engine
