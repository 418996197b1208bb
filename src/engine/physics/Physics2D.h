#pragma once
// 2D physics surface for game code: layers, contact data and world queries. Units: one world unit is one
// meter, angles in degrees, time in seconds. Box2D stays behind src/engine/physics; game code sees only this.

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

// Named collision layers (0..31). GameObject::layer() is the index into this table.
class LayerMask final {
  public:
    static constexpr int kLayerCount = 32;
    // Index of the named layer, or -1 when no layer has that name.
    static int NameToLayer(const std::string& name);
    // Name of a layer index ("" for an unnamed or out-of-range index).
    static std::string LayerToName(int layer);
    // Names a layer (index 0..31); a later call renames it.
    static void SetLayerName(int layer, std::string name);
    // Bit mask of the named layers; unknown names are skipped.
    static int GetMask(std::initializer_list<std::string> names);
};

// Axis-aligned box in world units.
struct Bounds2D {
    Vector2 center;
    Vector2 size;
    Vector2 extents() const { return size * 0.5f; }
    Vector2 min() const { return center - extents(); }
    Vector2 max() const { return center + extents(); }
    bool Contains(Vector2 p) const {
        return p.x >= min().x && p.x <= max().x && p.y >= min().y && p.y <= max().y;
    }
};

// One point of a solid contact, seen from the receiving collider: the normal points toward it.
struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;
    float separation = 0;  // negative while the shapes overlap
};

// Handed to OnCollisionEnter2D; valid only during that call.
struct Collision2D {
    Collider2D* collider = nullptr;       // the other collider
    Collider2D* otherCollider = nullptr;  // the receiving side's own collider
    GameObject* gameObject = nullptr;     // the other collider's object
    Rigidbody2D* rigidbody = nullptr;     // the other side's body, or nullptr for a static collider
    Vector2 relativeVelocity;             // other body's velocity minus ours at the first contact point
    std::vector<ContactPoint2D> contacts;
    int contactCount() const { return static_cast<int>(contacts.size()); }
};

class Physics2D final {
  public:
    static constexpr int AllLayers = -1;

    // World gravity in m/s^2; default (0, -9.81). Creates the physics world when none exists yet.
    static Vector2 gravity();
    static void setGravity(Vector2 g);

    // First enabled collider whose shape contains the point (triggers included), or nullptr.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = AllLayers);
    // Every enabled collider whose shape contains the point.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = AllLayers);
    // Every enabled collider whose shape overlaps the circle (narrow phase, not the broad-phase boxes).
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, int layerMask = AllLayers);
    // Every enabled collider whose shape overlaps the box of that size turned by angleDegrees about its
    // centre.
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angleDegrees,
                                                  int layerMask = AllLayers);
};

}  // namespace engine
