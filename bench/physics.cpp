// One physics step of a full board: 300 field balls held by relative joints over their cell triggers, and
// 30 dropped balls falling through them as triggers.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/core/App.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RelativeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"

namespace {
using namespace engine;

constexpr int kColumns = 12;
constexpr int kFieldBalls = 300;
constexpr int kFallingBalls = 30;

void BuildBoard() {
    const float dx = 1.04f, dy = 0.9f;  // hex rows: touching neighbours, like the field
    for (int i = 0; i < kFieldBalls; ++i) {
        const int row = i / kColumns, col = i % kColumns;
        const Vector2 at{static_cast<float>(col) * dx + (row % 2) * dx * 0.5f, -static_cast<float>(row) * dy};
        GameObject& cell = CreateGameObject("Cell");
        cell.setTag("Cell");
        cell.transform().setPosition(at);
        auto& sensor = cell.AddComponent<CircleCollider2D>();
        sensor.setRadius(0.3f);
        sensor.setIsTrigger(true);

        GameObject& ball = CreateGameObject("Ball");
        ball.transform().setPosition(at);
        auto& rb = ball.AddComponent<Rigidbody2D>();
        rb.setGravityScale(1);
        rb.setMass(1);
        ball.AddComponent<CircleCollider2D>().setRadius(0.52f);
        auto& joint = ball.AddComponent<RelativeJoint2D>();
        joint.setMaxForce(500);
        joint.setMaxTorque(1000);
        joint.setCorrectionFactor(1);
    }
    for (int i = 0; i < kFallingBalls; ++i) {
        GameObject& ball = CreateGameObject("Falling");
        ball.transform().setPosition(
            {static_cast<float>(i % kColumns) * 1.04f, 2.f + static_cast<float>(i / kColumns)});
        auto& rb = ball.AddComponent<Rigidbody2D>();
        rb.setGravityScale(4);
        auto& c = ball.AddComponent<CircleCollider2D>();
        c.setRadius(0.52f);
        c.setIsTrigger(true);
    }
}

// Puts the dropped balls back on top now and then so they keep crossing the board.
void ResetFalling() {
    int i = 0;
    for (Rigidbody2D* rb : FindObjectsOfType<Rigidbody2D>())
        if (rb->gameObject().name() == "Falling") {
            rb->setPosition(
                {static_cast<float>(i % kColumns) * 1.04f, 2.f + static_cast<float>(i / kColumns)});
            rb->setVelocity({});
            ++i;
        }
}

void BM_PhysicsStep(benchmark::State& state) {
    auto app = std::make_unique<App>();
    BuildBoard();
    app->Step(Time::fixedDeltaTime);  // bodies, fixtures and joints built, contacts found
    PhysicsSystem& physics = PhysicsSystem::Get();
    int steps = 0;
    for (auto _ : state) {
        physics.FixedStep(Time::fixedDeltaTime);
        if (++steps % 100 == 0) {
            state.PauseTiming();
            ResetFalling();
            state.ResumeTiming();
        }
    }
    state.counters["bodies"] = static_cast<double>(physics.world().GetBodyCount());
    state.counters["contacts"] = static_cast<double>(physics.world().GetContactCount());
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

// The same board, Box2D's own step only: what the engine adds on top is the difference.
void BM_Box2DStepOnly(benchmark::State& state) {
    auto app = std::make_unique<App>();
    BuildBoard();
    app->Step(Time::fixedDeltaTime);
    b2World& world = PhysicsSystem::Get().world();
    int steps = 0;
    for (auto _ : state) {
        world.Step(Time::fixedDeltaTime, 8, 3);
        if (++steps % 100 == 0) {
            state.PauseTiming();
            ResetFalling();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_Box2DStepOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
