#pragma once
// RenderSystem: owns the render backend and draws each frame: the world (every active world renderer
// through Camera::main, by sorting layer then sorting order) and then the overlays (the UI canvases).
// Added to the App on first use, with a NullRenderBackend until a real one is set.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class RenderSystem final : public EngineSystem {
public:
    RenderSystem();
    ~RenderSystem() override;

    // The current App's render system, added (with a null backend) when missing.
    static RenderSystem& Get();
    // The current App's render system, or nullptr when nothing has used rendering yet.
    static RenderSystem* Find();

    // Replaces the backend; cached sprites are dropped since their textures belong to the old one.
    void SetBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend& backend() { return *backend_; }

    // Registers a pass drawn after the world, in order of registration; a second call with the same
    // name replaces the first.
    void AddOverlay(const std::string& name, std::function<void(RenderBackend&)> draw);

    // Draws the frame and presents it.
    void Render() override;
    // Draws the current state without presenting.
    void DrawFrame();
    // Draws the current state, writes it to a PNG file and presents it. False when nothing was written.
    bool SaveScreenshot(const std::string& path);

    Color clearColor = Color::black();  // used when there is no camera

private:
    void DrawWorld();
    std::unique_ptr<RenderBackend> backend_;
    std::vector<std::pair<std::string, std::function<void(RenderBackend&)>>> overlays_;
};

// Size of the drawing surface in pixels (the null default when nothing renders yet).
struct Screen {
    static int width();
    static int height();
};

}  // namespace engine
