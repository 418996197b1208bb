/*
 * Loads the element sprites from a JSON file and flies an armed arrow to its target. The shoot
 * event starts the flight, two tweens move and turn the arrow, and landing raises the hero's
 * attack events. Two flags guard this: armed_ picks the arrow that answers, and flying_ marks the
 * time between shot and landing.
 */
#include "game/battle/Arrow.h"

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "engine/tween/Tweening.h"
#include "game/battle/PlayerAnimationEvent.h"
#include "game/battle/WeaponAnimationEvent.h"

namespace hexfall {

std::shared_ptr<const Sprite> ArrowSO::GetArrowSprite(ElementType element) const {
    switch (element) {
        case ElementType::Fire:
            return fireArrow;
        case ElementType::Water:
            return waterArrow;
        case ElementType::Thunder:
            return lightningArrow;
        case ElementType::Earth:
            return earthArrow;
        case ElementType::Plant:
            return woodArrow;
        default:
            return nullptr;
    }
}

std::shared_ptr<ArrowSO> ArrowSO::Load(const std::string& path) {
    auto so = std::make_shared<ArrowSO>();
    const std::optional<std::string> text = Resources::LoadText(path);
    if (!text) {
        Debug::LogError("Arrow sprites: cannot read " + path);
        return so;
    }
    // With exceptions turned off, malformed text gives a discarded value, which the object check
    // below rejects along with arrays and plain values.
    const nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) {
        Debug::LogError("Arrow sprites: " + path + " is not a JSON object");
        return so;
    }
    // A missing key, a non-string value and an empty string all give no sprite, so one bad entry
    // does not spoil the others.
    auto sprite = [&j](const char* key) -> std::shared_ptr<const Sprite> {
        auto it = j.find(key);
        if (it == j.end() || !it->is_string() || it->get<std::string>().empty()) return nullptr;
        return Sprite::Load(it->get<std::string>());
    };
    so->fireArrow = sprite("fireArrow");
    so->earthArrow = sprite("earthArrow");
    so->waterArrow = sprite("waterArrow");
    so->lightningArrow = sprite("lightningArrow");
    so->woodArrow = sprite("woodArrow");
    return so;
}

void Arrow::OnEnable() {
    if (!spriteRenderer) spriteRenderer = gameObject().GetComponentInChildren<SpriteRenderer>(true);
    WeaponAnimationEvent::OnArrowShoot().AddListener(this, &Arrow::Shoot);
}

void Arrow::OnDisable() {
    WeaponAnimationEvent::OnArrowShoot().RemoveListener(this, &Arrow::Shoot);
    // An arrow put back mid-flight must not land later from the pool.
    if (flying_) KillTweensOf(transform());
    // Both flags are reset so that a reused copy starts unarmed and at rest.
    armed_ = false;
    flying_ = false;
}

void Arrow::SetSprite(std::shared_ptr<const Sprite> sprite) {
    if (SpriteRenderer* r = spriteRenderer.get()) r->setSprite(std::move(sprite));
}

void Arrow::Shoot(Transform* targetTransform) {
    // Every enabled arrow listens to the same event, so the unarmed ones must ignore it.
    if (!armed_ || flying_) return;
    armed_ = false;
    flying_ = true;
    if (!targetTransform) {
        // Without a target the bow's attack would never end, and the hero's action with it.
        Debug::LogWarning("Arrow shot without a target: it lands at once");
        Land();
        return;
    }
    Transform& t = transform();
    t.setEulerZ(kLaunchDegrees);
    const Vector3 from = t.position();
    const Vector3 to = targetTransform->position();
    // From (0, 0) to (6, 0) the middle point is (3, 2), and at speed 5 the flight takes 6 / 5 =
    // 1.2 seconds. The time comes from the straight distance, not the longer curve.
    const Vector3 middle = (from + to) * 0.5f + Vector3{0, kArcHeight, 0};
    const float duration = Vector3::Distance(from, to) / moveSpeed;
    TweenPath(t, {middle, to}, duration).SetEase(Ease::InOutQuad).OnComplete([this] { Land(); });
    // Runs for the same time as the path, so the tilt reaches its mirrored angle at the landing.
    TweenRotate(t, -kLaunchDegrees, duration);
}

void Arrow::Land() {
    // Cleared before Destroy, so that OnDisable does not take this arrow for one stopped in
    // mid-flight.
    flying_ = false;
    Destroy(gameObject());
    // The order matters: the hit frame first, then the damage, and the end of the attack last.
    PlayerAnimationEvent::OnAttackHit().Invoke();
    PlayerAnimationEvent::OnAttackHitBoss().Invoke();
    PlayerAnimationEvent::OnAnimationEnd().Invoke();
}

}  // namespace hexfall
