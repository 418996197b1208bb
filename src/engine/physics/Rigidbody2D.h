#pragma once
// Rigidbody2D: puts the object under physics. Its body exists while the component is active and enabled;
// values set before that are kept and applied when the body is made. After each physics step the body's
// pose is written to the Transform; a Transform moved by game code moves the body before the next step.
// Units: meters, m/s, degrees, degrees/s, kilograms, newtons.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

namespace RigidbodyConstraints2D {
inline constexpr int None = 0;
inline constexpr int FreezePositionX = 1;
inline constexpr int FreezePositionY = 2;
inline constexpr int FreezeRotation = 4;
inline constexpr int FreezePosition = FreezePositionX | FreezePositionY;
inline constexpr int FreezeAll = FreezePosition | FreezeRotation;
}  // namespace RigidbodyConstraints2D

class Rigidbody2D final : public Component {
  public:
    RigidbodyType2D bodyType() const { return def_.type; }
    void setBodyType(RigidbodyType2D type);
    // Kinematic: moved only by its velocity, pushes but is never pushed.
    bool isKinematic() const { return def_.type == RigidbodyType2D::Kinematic; }
    void setIsKinematic(bool value);

    // Linear velocity in m/s.
    Vector2 velocity() const;
    void setVelocity(Vector2 v);
    // Angular velocity in degrees per second (counter-clockwise positive).
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    // Multiplies world gravity for this body (1 = normal, 0 = none).
    float gravityScale() const { return def_.gravityScale; }
    void setGravityScale(float s);
    // Mass in kg (default 1); tiny or zero values are raised to 0.0001 like a real body must be.
    float mass() const { return def_.mass; }
    void setMass(float m);
    // Linear and angular damping per second.
    float drag() const { return def_.drag; }
    void setDrag(float d);
    float angularDrag() const { return def_.angularDrag; }
    void setAngularDrag(float d);
    // Bits of RigidbodyConstraints2D.
    int constraints() const { return def_.constraints; }
    void setConstraints(int c);
    // A body that is not simulated takes part in nothing (no contacts, no queries, no motion).
    bool simulated() const { return def_.simulated; }
    void setSimulated(bool value);
    // Continuous collision against other moving bodies, and swept trigger detection every step.
    bool bullet() const { return def_.bullet; }
    void setBullet(bool value);

    // Body pose in world units; setting it moves body and Transform at once (a teleport).
    Vector2 position() const;
    void setPosition(Vector2 p);
    float rotation() const;  // degrees
    void setRotation(float degrees);
    // Moves the body to p during the next physics step (contacts along the way are seen).
    void MovePosition(Vector2 p);
    void MoveRotation(float degrees);

    // Force in newtons at the centre of mass for the next step, or an instant impulse (N·s).
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    bool IsAwake() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsSystem;
    struct Def {
        RigidbodyType2D type = RigidbodyType2D::Dynamic;
        Vector2 velocity;
        float angularVelocity = 0;  // degrees/s
        float gravityScale = 1;
        float mass = 1;
        float drag = 0;
        float angularDrag = 0.05f;
        int constraints = RigidbodyConstraints2D::None;
        bool simulated = true;
        bool bullet = false;
    };
    void ApplyMass();
    void ApplyType();

    Def def_;
    b2Body* body_ = nullptr;
    Vector3 syncedPosition_;  // Transform pose last written from (or to) the body
    float syncedAngle_ = 0;
    bool hasMoveTarget_ = false;
    Vector2 moveTarget_;
    bool hasRotateTarget_ = false;
    float rotateTarget_ = 0;
    Vector2 savedVelocity_;  // restored after a MovePosition step
    float savedAngular_ = 0;
};

}  // namespace engine
