/*
 * Keeps the joint's settings in the component and passes changes on to the Box2D motor joint while
 * there is one. OnEnable only registers; the next PhysicsSystem::Flush builds the joint from the
 * stored values, so setters work before that too.
 */
#include "engine/physics/RelativeJoint2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {
// The downcast holds because BuildJoint, which fills joint_, creates motor joints only.
b2MotorJoint* Motor(b2Joint* j) {
    return static_cast<b2MotorJoint*>(j);
}
}  // namespace

void RelativeJoint2D::Awake() {
    // The joint drives a body; an object without one gets it, as the editor would have required.
    if (!GetComponent<Rigidbody2D>()) gameObject().AddComponent<Rigidbody2D>();
}

void RelativeJoint2D::OnEnable() {
    PhysicsSystem::Get().Register(*this);
}

void RelativeJoint2D::OnDisable() {
    // Find, unlike Get, does not add a physics system during teardown.
    if (PhysicsSystem* sys = PhysicsSystem::Find()) {
        sys->DropJoint(*this);
        sys->Unregister(*this);
    }
}

void RelativeJoint2D::setMaxForce(float f) {
    maxForce_ = f;
    if (joint_) Motor(joint_)->SetMaxForce(f);
}

void RelativeJoint2D::setMaxTorque(float t) {
    maxTorque_ = t;
    if (joint_) Motor(joint_)->SetMaxTorque(t);
}

void RelativeJoint2D::setCorrectionFactor(float c) {
    correctionFactor_ = std::clamp(c, 0.f, 1.f);
    if (joint_) Motor(joint_)->SetCorrectionFactor(correctionFactor_);
}

// With autoConfigureOffset on, a value set before the joint is built is overwritten by the body's
// pose.
void RelativeJoint2D::setLinearOffset(Vector2 o) {
    linearOffset_ = o;
    if (joint_) {
        Motor(joint_)->SetLinearOffset({o.x, o.y});
        joint_->GetBodyB()->SetAwake(true);
    }
}

void RelativeJoint2D::setAngularOffset(float degrees) {
    angularOffset_ = degrees;
    if (joint_) {
        Motor(joint_)->SetAngularOffset(degrees * Mathf::Deg2Rad);
        joint_->GetBodyB()->SetAwake(true);
    }
}

}  // namespace engine
