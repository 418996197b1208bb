#pragma once
// RelativeJoint2D: holds the object's body at an offset from the world (a motor joint to the ground body).
// Needs a Rigidbody2D on the same object (one is added when missing). The joint exists while the component
// is active and enabled: disabling destroys it, enabling makes a new one before the next physics step.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Joint;

namespace engine {

class Rigidbody2D;

class RelativeJoint2D final : public Component {
  public:
    // Largest force (N) and torque (N·m) the joint applies to reach its offset.
    float maxForce() const { return maxForce_; }
    void setMaxForce(float f);
    float maxTorque() const { return maxTorque_; }
    void setMaxTorque(float t);
    // Share of the position error corrected per step, 0..1.
    float correctionFactor() const { return correctionFactor_; }
    void setCorrectionFactor(float c);
    // When set, the offsets are taken from the body's pose at the moment the joint is made.
    bool autoConfigureOffset() const { return autoConfigureOffset_; }
    void setAutoConfigureOffset(bool value) { autoConfigureOffset_ = value; }
    // Target position of the body in world units, and its target rotation in degrees.
    Vector2 linearOffset() const { return linearOffset_; }
    void setLinearOffset(Vector2 o);
    float angularOffset() const { return angularOffset_; }
    void setAngularOffset(float degrees);
    // True while the Box2D joint exists.
    bool isActive() const { return joint_ != nullptr; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsSystem;
    float maxForce_ = 10000;
    float maxTorque_ = 10000;
    float correctionFactor_ = 0.3f;
    bool autoConfigureOffset_ = true;
    Vector2 linearOffset_;
    float angularOffset_ = 0;
    bool registered_ = false;
    b2Joint* joint_ = nullptr;
};

}  // namespace engine
