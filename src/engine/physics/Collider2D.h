#pragma once
// Colliders: a circle or a box placed on the object's transform (offset and size in local units, scaled by
// the transform). A collider joins the body of the nearest enabled Rigidbody2D on its object or a parent;
// without one it gets a static body of its own. Shape changes, isTrigger and enabled take effect before the
// next physics step or query (the fixture is rebuilt then, never inside a physics callback).

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/physics/Physics2D.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsSystem;

class Collider2D : public Component {
  public:
    // Shape centre relative to the object, in local units.
    Vector2 offset() const { return offset_; }
    void setOffset(Vector2 o);
    // A trigger reports OnTriggerEnter2D/Exit2D and is not pushed; a solid one collides.
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool value);

    // World box around the shape as placed now (exact, not the broad phase's enlarged box).
    Bounds2D bounds() const;
    // True when this enabled collider's shape contains the world point.
    bool OverlapPoint(Vector2 point) const;
    // The body this collider moves with, or nullptr while it sits on a static body of its own.
    Rigidbody2D* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

    // Shape description in world units at the current transform (used by the physics system).
    struct Placement {
        bool circle = true;
        Vector2 center;    // world
        float angle = 0;   // degrees
        float radius = 0;  // circle
        Vector2 halfSize;  // box
    };
    Placement placement() const;
    // Changes with every rebuild or disable; contacts recorded under an older value are dropped.
    uint32_t generation() const { return generation_; }

  protected:
    // Local shape: a circle of radius r (isCircle) or a box of the given size, before transform scale.
    virtual bool isCircle() const = 0;
    virtual float localRadius() const { return 0; }
    virtual Vector2 localSize() const { return {}; }
    // Asks for a rebuild before the next step; events already buffered for the old fixture are dropped.
    void MarkDirty();

  private:
    friend class PhysicsSystem;
    Vector2 offset_;
    bool isTrigger_ = false;
    bool dirty_ = true;
    bool registered_ = false;
    uint32_t generation_ = 0;
    b2Fixture* fixture_ = nullptr;
    b2Body* ownBody_ = nullptr;  // static body when no Rigidbody2D carries this collider
    Vector3 syncedPosition_;     // own body's last pose written from the transform
    float syncedAngle_ = 0;
};

class CircleCollider2D final : public Collider2D {
  public:
    // Radius in local units (scaled by the larger of the transform's x and y scale); default 0.5.
    float radius() const { return radius_; }
    void setRadius(float r);

  protected:
    bool isCircle() const override { return true; }
    float localRadius() const override { return radius_; }

  private:
    float radius_ = 0.5f;
};

class BoxCollider2D final : public Collider2D {
  public:
    // Full width and height in local units (scaled by the transform); default (1, 1).
    Vector2 size() const { return size_; }
    void setSize(Vector2 s);

  protected:
    bool isCircle() const override { return false; }
    Vector2 localSize() const override { return size_; }

  private:
    Vector2 size_{1, 1};
};

}  // namespace engine
