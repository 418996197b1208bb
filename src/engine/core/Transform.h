#pragma once
// Transform: position, rotation (degrees about z) and scale, relative to the parent. Every GameObject has one.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform final : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vector3 p) { localPosition_ = p; }
    float localEulerZ() const { return localRotation_; }           // degrees
    void setLocalEulerZ(float degrees) { localRotation_ = degrees; }
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(Vector3 s) { localScale_ = s; }

    // World space, through every parent.
    Vector3 position() const;
    void setPosition(Vector3 p);
    float eulerZ() const;
    void setEulerZ(float degrees);
    Vector3 lossyScale() const;

    // Maps a point from this transform's local space into world space, and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // Unit vector of this transform's local +y and +x in world space.
    Vector3 up() const;
    Vector3 right() const;
    void Translate(Vector3 delta) { setPosition(position() + delta); }

    Transform* parent() const { return parent_; }
    // Reparents; keeps the world position when worldPositionStays.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& children() const { return children_; }
    Transform* Find(const std::string& childName) const;  // direct child by name
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    Transform& root();

private:
    friend class GameObject;
    friend class World;
    Vector3 localPosition_{};
    float localRotation_ = 0;
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
