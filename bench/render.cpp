// One drawn frame of a busy board on the recording backend: 300 ball sprites, a 240-point textured aim
// line scrolling its texture, and 5 looping particle bursts of 24 circles each.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace {
using namespace engine;

// At 12 balls to a row this makes 25 rows.
constexpr int kSprites = 300;
constexpr int kLinePoints = 240;
constexpr int kParticleSystems = 5;

// Needs a live App, which both benchmarks create first. The returned line is not owned by the
// caller: it belongs to its game object, so use it only while that App exists.
LineRenderer* BuildScene() {
    RenderSystem::Get().SetBackend(std::make_unique<NullRenderBackend>(1080, 1920));
    auto& cam = CreateGameObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 0, -10});
    cam.AddComponent<Camera>().setOrthographicSize(10);

    // One sprite is shared by all the balls, so they differ only in position and sorting order.
    auto ball = Sprite::Create("ball.svg", 128, 128, 128);
    for (int i = 0; i < kSprites; ++i) {
        auto& go = CreateGameObject("Ball");
        const int row = i / 12, col = i % 12;
        // Odd rows shift by half a column. Ball 13 is row 1, column 1: x = -5.7 + 1.04 + 0.52 =
        // -4.14 and y = 9 - 0.9 = 8.1.
        go.transform().setPosition({-5.7f + col * 1.04f + (row % 2) * 0.52f, 9 - row * 0.9f, 0});
        auto& r = go.AddComponent<SpriteRenderer>();
        r.setSprite(ball);
        // Neighbours get orders 0, 1, 2 in turn, so creation order is not already the sorted
        // order.
        r.sortingOrder = i % 3;
    }

    auto& lineObject = CreateGameObject("Aim");
    auto& line = lineObject.AddComponent<LineRenderer>();
    line.setTexture(Sprite::Create("dots.png", 64, 16));
    line.textureMode = LineTextureMode::Tile;
    line.textureScale = {2, 1};
    line.startWidth = 0.2f;
    line.endWidth = 0.1f;
    line.colorGradient = Gradient::Between({1, 1, 1, 1}, {1, 1, 1, 0});
    // The count is set before the loop below writes points by index.
    line.setPositionCount(kLinePoints);
    for (int i = 0; i < kLinePoints; ++i) {
        // Bounces between the side walls on the way up, like a preview with two reflections.
        const float t = static_cast<float>(i) / (kLinePoints - 1);
        // x runs from 0 to 5, then from 5 to -5, then from -5 back to 0. Halfway through the first
        // part, at t = 0.165, it is 2.5.
        const float x = 5 * (t < 0.33f   ? t / 0.33f
                             : t < 0.66f ? 1 - 2 * (t - 0.33f) / 0.33f
                                         : -1 + (t - 0.66f) / 0.34f);
        line.SetPosition(i, {x, -8 + 16 * t, 0});
    }

    for (int i = 0; i < kParticleSystems; ++i) {
        auto& go = CreateGameObject("Burst");
        go.transform().setPosition({-4.f + 2 * i, 0, 0});
        auto& ps = go.AddComponent<ParticleSystem>();
        ps.duration = 0.5f;
        // A burst of 12 every 0.5 s with a lifetime of 1 s leaves about two bursts alive, hence 24
        // particles per system.
        ps.burstCount = 12;
        ps.startLifetime = 1;
        ps.startSpeed = {2, 4};
        ps.startSize = {0.1f, 0.3f};
        ps.gravityModifier = 0.5f;
    }
    return &line;
}

void BM_RenderFrame(benchmark::State& state) {
    auto app = std::make_unique<App>();
    LineRenderer* line = BuildScene();
    // 64 steps of 1/64 s make one second, a full particle lifetime.
    for (int i = 0; i < 64; ++i) app->Step(1.f / 64);  // particles at their steady count
    RenderSystem& rs = RenderSystem::Get();
    for (auto _ : state) {
        line->textureOffset.x -= 0.015625f;
        // Render is called without a Step, so the particles stay as the warm-up left them and only
        // drawing is timed.
        rs.Render();
    }
    // The cast holds because BuildScene installed a NullRenderBackend; another backend there would
    // make it undefined behaviour.
    auto& backend = static_cast<NullRenderBackend&>(rs.backend());
    state.counters["draws"] = static_cast<double>(backend.calls().size());
    int particles = 0;
    for (ParticleSystem* ps : FindObjectsOfType<ParticleSystem>()) particles += ps->particleCount();
    state.counters["particles"] = particles;
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMicrosecond);

// The whole frame with the same scene: updates, particle simulation and the draw.
void BM_FrameWithRender(benchmark::State& state) {
    auto app = std::make_unique<App>();
    LineRenderer* line = BuildScene();
    for (int i = 0; i < 64; ++i) app->Step(1.f / 64);
    for (auto _ : state) {
        line->textureOffset.x -= 0.015625f;
        // Time advances here, so bursts spawn and expire while being measured, unlike in
        // BM_RenderFrame.
        app->Step(1.f / 64);
    }
}
BENCHMARK(BM_FrameWithRender)->Unit(benchmark::kMicrosecond);

}  // namespace
