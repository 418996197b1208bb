/*
 * Moves particles in time steps and turns the living ones into draw calls in screen pixels. Update
 * hands the frame time to Simulate, which ages and moves particles, drops the dead and then
 * advances the emission clock; Play and each cycle wrap create particles through Emit. Local
 * particles are stored relative to the emitter, and Draw and bounds add its position, so they
 * follow it, while World ones keep their own course. Playing and emitting are separate flags:
 * emission can end while the remaining particles keep the system playing.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenMap.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
constexpr float kGravity = -9.81f;  // world units per second squared, scaled by gravityModifier
constexpr int kCircleSegments = 12;

// Unit circle corners, computed once: drawing many particles should not pay for sin and cos.
const std::array<Vector2, kCircleSegments>& CircleCorners() {
    static const auto corners = [] {
        std::array<Vector2, kCircleSegments> c{};
        for (int k = 0; k < kCircleSegments; ++k) {
            // Twelve segments put the corners 30 degrees apart: k = 3 gives 90 degrees, about (0,
            // 1).
            const float a = static_cast<float>(k) * 2 * Mathf::PI / kCircleSegments;
            c[static_cast<size_t>(k)] = {std::cos(a), std::sin(a)};
        }
        return c;
    }();
    return corners;
}
}  // namespace

void ParticleSystem::Start() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime);
}

// Play calls this before it raises plays_, so with automatic seeds the first Play mixes in 1 and
// the second 2. With a fixed randomSeed every Play restarts the same sequence.
void ParticleSystem::Reseed() {
    uint32_t seed = randomSeed;
    if (useAutoRandomSeed) {
        // A fixed mix of who plays and how often: repeatable from run to run, different per effect.
        seed = static_cast<uint32_t>(GetInstanceID()) * 2654435761u ^ (plays_ + 1) * 40503u;
    }
    gen_.seed(seed);
    seeded_ = true;
}

float ParticleSystem::Uniform() {
    // Covers an Emit that comes before any Play.
    if (!seeded_) Reseed();
    return static_cast<float>(static_cast<double>(gen_()) / static_cast<double>(std::mt19937::max()));
}

float ParticleSystem::Pick(const MinMaxValue& v) {
    // A constant takes no number from the generator, so turning a constant into a range shifts
    // every later draw of the same seed.
    return v.min == v.max ? v.min : Mathf::Lerp(v.min, v.max, Uniform());
}

Vector3 ParticleSystem::Origin() const {
    return transform().position();
}

void ParticleSystem::Play() {
    if (playing_) return;
    Reseed();
    ++plays_;
    playing_ = emitting_ = true;
    clock_ = 0;
    Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
    playing_ = emitting_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    const Vector3 origin = simulationSpace == ParticleSimulationSpace::World ? Origin() : Vector3{};
    // The cap is checked per particle: with 998 alive and maxParticles 1000, Emit(5) adds two.
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
        Particle p;
        // The order of the draws (angle, speed, size, colour, lifetime) is part of what a seed
        // produces; reordering them changes the effect.
        const float angle = Uniform() * 2 * Mathf::PI;
        const float speed = Pick(startSpeed);
        p.position = origin;
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.size = Pick(startSize);
        p.color = startColor.min == startColor.max ? startColor.min
                                                   : Color::Lerp(startColor.min, startColor.max, Uniform());
        p.lifetime = Pick(startLifetime);
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt > 0) {
        const float fall = kGravity * gravityModifier * dt;
        for (Particle& p : particles_) {
            p.age += dt;
            // Velocity changes before position, so the new speed already counts in this step: from
            // rest with gravityModifier 1 and dt 0.1, velocity becomes -0.981 and the particle
            // drops 0.0981 units.
            p.velocity.y += fall;
            p.position += Vector3{p.velocity.x, p.velocity.y, 0} * dt;
        }
        std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    }
    // Comes after the movement so that particles left by Stop, or emitted without Play, still move
    // and die.
    if (!playing_) return;
    if (emitting_) {
        clock_ += dt;
        // A long step can cross several cycles: duration 5, clock 0 and dt 12 give two bursts and
        // leave the clock at 2. The duration check also keeps a zero duration from looping
        // forever.
        while (duration > 0 && clock_ >= duration) {
            if (!looping) {
                clock_ = duration;
                emitting_ = false;
                break;
            }
            clock_ -= duration;
            Emit(burstCount);
        }
        if (duration <= 0 && !looping) emitting_ = false;
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Draw(RenderBackend& backend, const Camera& cam) {
    if (particles_.empty()) return;
    const float ppu = cam.pixelsPerUnit();
    const ScreenMap toScreen(cam);
    const Vector3 shift = simulationSpace == ParticleSimulationSpace::Local ? Origin() : Vector3{};
    if (sprite_) {
        const Vector2 world = sprite_->worldSize();
        // Size sets the width and the sprite's shape sets the height: a 2 by 1 unit sprite at size
        // 1 and 100 pixels per unit is drawn 100 by 50.
        const float aspect = world.x > 0 ? world.y / world.x : 1;
        for (const Particle& p : particles_) {
            const Vector2 at = toScreen(p.position + shift);
            const float w = p.size * ppu, h = w * aspect;
            SpriteDraw d;
            d.texture = sprite_->texturePath;
            d.textureWidth = sprite_->width;
            d.textureHeight = sprite_->height;
            d.dest = {at.x - w / 2, at.y - h / 2, w, h};
            d.color = p.color;
            d.blend = blend;
            backend.DrawSprite(d);
        }
        return;
    }
    // All circles of the system go out as one draw: a fan per particle.
    mesh_.vertices.clear();
    mesh_.indices.clear();
    mesh_.texture.clear();
    mesh_.blend = blend;
    for (const Particle& p : particles_) {
        const Vector2 at = toScreen(p.position + shift);
        const float r = p.size * ppu / 2;
        // Indices count from this particle's centre: each fan adds 13 vertices, so the second
        // starts at 13.
        const int center = static_cast<int>(mesh_.vertices.size());
        mesh_.vertices.push_back({{at.x, at.y}, p.color, {0.5f, 0.5f}});
        const auto& corners = CircleCorners();
        for (int k = 0; k < kCircleSegments; ++k) {
            const Vector2 c = corners[static_cast<size_t>(k)];
            mesh_.vertices.push_back({{at.x + c.x * r, at.y + c.y * r}, p.color, {}});
            mesh_.indices.push_back(center);
            mesh_.indices.push_back(center + 1 + k);
            // The modulo closes the circle: for k = 11 the last corner joins back to center + 1.
            mesh_.indices.push_back(center + 1 + (k + 1) % kCircleSegments);
        }
    }
    backend.DrawGeometry(mesh_);
}

Bounds ParticleSystem::bounds() const {
    const Vector3 shift = simulationSpace == ParticleSimulationSpace::Local ? Origin() : Vector3{};
    if (particles_.empty()) return {Origin(), {}};
    // Inverted start values let the first particle set both corners; the empty case has returned
    // above, so they never reach the result.
    Vector3 lo{1e30f, 1e30f, 0}, hi{-1e30f, -1e30f, 0};
    for (const Particle& p : particles_) {
        const Vector3 c = p.position + shift;
        const float r = p.size / 2;
        lo = {std::min(lo.x, c.x - r), std::min(lo.y, c.y - r), 0};
        hi = {std::max(hi.x, c.x + r), std::max(hi.y, c.y + r), 0};
    }
    return {(lo + hi) * 0.5f, hi - lo};
}

}  // namespace engine
