/*
 * Runs a frame from clearing to presenting and gives the rest of the engine access to the backend.
 * Render and SaveScreenshot both go through DrawFrame, which begins the frame, draws the sorted
 * world and then runs the overlays on top. The constructor installs a null backend and SetBackend
 * replaces a null argument with one, so backend_ can be used without a check.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

namespace {
// The one live render system (an App has at most one): screen-size and camera queries run many times a
// frame, so they skip the search through the App's systems.
RenderSystem* g_live = nullptr;
}  // namespace

RenderSystem::RenderSystem() : backend_(std::make_unique<NullRenderBackend>()) { g_live = this; }
RenderSystem::~RenderSystem() {
    // Clears the pointer only if it is still this instance, so destroying an older system does not
    // unhook a newer one.
    if (g_live == this) g_live = nullptr;
}

RenderSystem& RenderSystem::Get() {
    App* app = App::Current();
    if (auto* rs = app->GetSystem<RenderSystem>()) return *rs;
    return app->AddSystem<RenderSystem>();
}

RenderSystem* RenderSystem::Find() {
    if (g_live) return g_live;
    App* app = App::Current();
    return app ? app->GetSystem<RenderSystem>() : nullptr;
}

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
    if (!backend) backend = std::make_unique<NullRenderBackend>();
    Sprite::ClearCache();
    backend_ = std::move(backend);
}

void RenderSystem::AddOverlay(const std::string& name, std::function<void(RenderBackend&)> draw) {
    for (auto& o : overlays_)
        if (o.first == name) {
            // Replacing in place keeps the pass at its original position in the drawing order.
            o.second = std::move(draw);
            return;
        }
    overlays_.emplace_back(name, std::move(draw));
}

void RenderSystem::Render() {
    DrawFrame();
    backend_->Present();
}

void RenderSystem::DrawFrame() {
    Camera* cam = Camera::main();
    backend_->BeginFrame(cam ? cam->backgroundColor : clearColor);
    DrawWorld();
    for (auto& o : overlays_) o.second(*backend_);
}

bool RenderSystem::SaveScreenshot(const std::string& path) {
    DrawFrame();
    // Must run between drawing and Present, as the backend saves the unpresented frame. The frame
    // is presented even when saving fails.
    bool ok = backend_->SaveScreenshot(path);
    backend_->Present();
    return ok;
}

void RenderSystem::DrawWorld() {
    Camera* cam = Camera::main();
    if (!cam) return;
    struct Item {
        WorldRenderer* renderer;
        int layer;
        int order;
    };
    std::vector<Item> items;
    for (WorldRenderer* r : FindObjectsOfType<WorldRenderer>())
        if (r->isActiveAndEnabled())
            items.push_back({r, SortingLayers::IndexOf(r->sortingLayerName), r->sortingOrder});
    // Stable: equal keys keep creation order, so a later object of the same order draws on top.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        // Layer outranks order: layer 0 with order 5 is drawn before layer 1 with order -1.
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
    auto* recorder = dynamic_cast<NullRenderBackend*>(backend_.get());
    for (auto& item : items) {
        // One renderer may make several calls or none. If 3 were recorded before and it adds 2,
        // calls 3 and 4 get its keys.
        size_t before = recorder ? recorder->calls().size() : 0;
        item.renderer->Draw(*backend_, *cam);
        if (recorder)
            for (size_t i = before; i < recorder->calls().size(); ++i)
                recorder->TagCall(i, item.layer, item.order);
    }
}

int Screen::width() {
    // Uses Find, not Get, so asking for the size never creates a render system.
    auto* rs = RenderSystem::Find();
    return rs ? rs->backend().width() : 540;
}

int Screen::height() {
    auto* rs = RenderSystem::Find();
    return rs ? rs->backend().height() : 960;
}

}  // namespace engine
