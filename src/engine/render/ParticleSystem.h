#pragma once
// ParticleSystem: a small burst emitter. Play() emits burstCount particles at once and again at the start
// of every cycle while looping; Emit(n) adds n at any time. Each particle leaves the emitter in a random
// direction of the plane with a start speed, size (world units, diameter), colour and lifetime drawn from
// their ranges, falls by gravityModifier times standard gravity, and dies when its age reaches its
// lifetime. Simulated in Update with scaled time. Drawn as the sprite when one is set, else as circles.
// Randomness comes from the system's own generator (randomSeed), so effects never shift the game's draws.

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

// A value that is either constant or drawn uniformly between two ends (both possible).
struct MinMaxValue {
    float min = 0, max = 0;
    MinMaxValue() = default;
    MinMaxValue(float constant) : min(constant), max(constant) {}  // NOLINT: reads like a plain float
    MinMaxValue(float a, float b) : min(a), max(b) {}
};

// A colour that is either constant or a random blend between two colours.
struct MinMaxColor {
    Color min = Color::white(), max = Color::white();
    MinMaxColor() = default;
    MinMaxColor(Color constant) : min(constant), max(constant) {}  // NOLINT
    MinMaxColor(Color a, Color b) : min(a), max(b) {}
};

enum class ParticleSimulationSpace { Local, World };

struct Particle {
    Vector3 position;  // world units: world space, or relative to the emitter (Local)
    Vector2 velocity;  // world units per second
    float size = 1;
    Color color = Color::white();
    float age = 0;
    float lifetime = 1;
};

class ParticleSystem final : public WorldRenderer {
public:
    void Start() override;
    void Update() override;
    void Draw(RenderBackend& backend, const Camera& cam) override;
    // World box around the living particles (sizes included).
    Bounds bounds() const override;

    // Starts (or restarts after Stop) a cycle: the clock goes back to 0 and the start burst is emitted
    // now. No effect while already playing.
    void Play();
    // Stops emitting; the living particles play out, or vanish when clear is true.
    void Stop(bool clear = false);
    // Removes every living particle (emission goes on).
    void Clear() { particles_.clear(); }
    // Emits count particles now, playing or not (capped by maxParticles).
    void Emit(int count);
    // Advances the system by dt seconds (what Update does with the frame's scaled time).
    void Simulate(float dt);

    // True from Play until Stop, or, without looping, until the duration is over and no particle lives.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    float time() const { return clock_; }  // seconds into the current cycle

    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<const Sprite> s) { sprite_ = std::move(s); }

    float duration = 5;  // seconds per cycle
    bool looping = true;
    bool playOnAwake = true;  // Play at Start
    MinMaxValue startLifetime{5};
    MinMaxValue startSpeed{5};
    MinMaxValue startSize{1};
    MinMaxColor startColor;
    float gravityModifier = 0;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    int burstCount = 0;  // particles emitted at the start of each cycle
    int maxParticles = 1000;
    BlendMode blend = BlendMode::Alpha;
    uint32_t randomSeed = 0;
    // True: every Play draws a fresh seed from the object's id and play count (runs stay repeatable).
    bool useAutoRandomSeed = true;

private:
    float Uniform();
    float Pick(const MinMaxValue& v);
    Vector3 Origin() const;
    void Reseed();

    std::vector<Particle> particles_;
    std::shared_ptr<const Sprite> sprite_;
    std::mt19937 gen_;
    bool seeded_ = false;
    bool playing_ = false;
    bool emitting_ = false;
    float clock_ = 0;
    uint32_t plays_ = 0;
    GeometryDraw mesh_;
};

}  // namespace engine
