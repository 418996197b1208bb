/*
 * Computes world position, rotation and scale on demand by walking up the parent chain; nothing is
 * cached, so changing a parent moves its children with no further step. The setters do the reverse
 * and store just local values. parent_ and the parent's children_ are two ends of one link and
 * must change together, as they do in SetParent; the order in children_ is the sibling order.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {
// Positive angles turn counterclockwise and leave z alone: (1, 0) by 90 degrees gives about (0,
// 1).
Vector3 Rotate(Vector3 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * Mathf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotate, then move; the inverse undoes these in the opposite order. Local (1, 0)
    // with scale 2, rotation 90 and position (5, 0) becomes (5, 2).
    Vector3 p = Rotate(Vector3::Scale(local, localScale_), localRotation_) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = Rotate(p - localPosition_, -localRotation_);
    // An axis scaled to zero cannot be inverted; it maps to 0 rather than to infinity or NaN.
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.f; };
    return {safeDiv(p.x, localScale_.x), safeDiv(p.y, localScale_.y), safeDiv(p.z, localScale_.z)};
}

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::setPosition(Vector3 p) { localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p; }

float Transform::eulerZ() const { return localRotation_ + (parent_ ? parent_->eulerZ() : 0.f); }

void Transform::setEulerZ(float degrees) { localRotation_ = degrees - (parent_ ? parent_->eulerZ() : 0.f); }

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::up() const { return Rotate({0, 1, 0}, eulerZ()); }
Vector3 Transform::right() const { return Rotate({1, 0, 0}, eulerZ()); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // A loop in the hierarchy would make every world-space query recurse forever.
    for (const Transform* t = parent; t; t = t->parent_)
        if (t == this) {
            Debug::LogError("Cannot parent '" + gameObject().name() + "' under itself or one of its children");
            return;
        }
    // Read before parent_ changes, since all three are computed through it.
    Vector3 world = position();
    float worldRot = eulerZ();
    Vector3 worldScale = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        setPosition(world);
        setEulerZ(worldRot);
        if (parent_) {
            Vector3 ps = parent_->lossyScale();
            auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.f; };
            localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
        } else {
            localScale_ = worldScale;
        }
    }
    gameObject().OnParentChanged();
}

Transform* Transform::Find(const std::string& childName) const {
    for (Transform* c : children_)
        if (c->gameObject().name() == childName) return c;
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& c = parent_->children_;
    std::erase(c, this);
    // Clamped after the removal, so the index is the final place: in [A, B, C], index 2 on A gives
    // [B, C, A].
    index = std::clamp(index, 0, static_cast<int>(c.size()));
    c.insert(c.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

}  // namespace engine
