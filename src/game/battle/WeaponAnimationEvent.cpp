/*
 * Turns named clip events into weapon motion: animator triggers for the sword and the seal, and a
 * raise-then-shoot cycle for pooled arrows. Enabling the rig builds a fresh pool and reads the
 * equipped weapon's element, which later picks the arrow's sprite. RaiseBow arms one arrow and
 * remembers it in raised_; ShootArrow does not handle that arrow itself but sends the target over
 * a static channel that all rigs share.
 */
#include "game/battle/WeaponAnimationEvent.h"

#include "engine/core/Statics.h"
#include "game/battle/Boss.h"
#include "game/gear/EquipmentDataController.h"

namespace hexfall {

Event<Transform*> WeaponAnimationEvent::_onArrowShoot;
void WeaponAnimationEvent::ClearListeners() {
    _onArrowShoot.RemoveAllListeners();
}
// The comma expression registers ClearListeners during static initialisation and then yields true,
// so a plain bool can carry the call.
const bool WeaponAnimationEvent::resetRegistered_ =
    (RegisterStaticReset(&WeaponAnimationEvent::ClearListeners), true);

WeaponAnimationEvent::WeaponAnimationEvent() {
    RegisterAnimationEvent("SwordSlash", [this] { SwordSlash(); });
    RegisterAnimationEvent("WiggleStaff", [this] { WiggleStaff(); });
    RegisterAnimationEvent("RaiseBow", [this] { RaiseBow(); });
    RegisterAnimationEvent("ShootArrow", [this] { ShootArrow(); });
}

void WeaponAnimationEvent::OnEnable() {
    SetupPool();
    if (auto* gear = EquipmentDataController::Instance())
        if (auto weapon = gear->GetEquippedWeapon()) element = weapon->elementType;
}

void WeaponAnimationEvent::OnDisable() {
    ClearPool();
}

Transform& WeaponAnimationEvent::Container() {
    Transform* c = arrowContainer.get();
    return c ? *c : transform();
}

Ref<Arrow> WeaponAnimationEvent::CreateArrow() {
    if (!arrow.build) {
        Debug::LogError("WeaponAnimationEvent: no arrow template");
        return nullptr;
    }
    GameObject& copy = Instantiate(arrow, &Container());
    Arrow* a = copy.GetComponent<Arrow>();
    // A template without an Arrow still gives a usable copy, so creation fails only when there is
    // no template.
    if (!a) a = &copy.AddComponent<Arrow>();
    return a;
}

void WeaponAnimationEvent::ClearPool() {
    raised_ = nullptr;
    if (!pool_) return;
    Transform& c = Container();
    // Walks from the last child, so a release that takes a child out of the container does not
    // shift the indices still to come.
    for (int i = c.childCount() - 1; i >= 0; --i) {
        Arrow* a = c.GetChild(i)->gameObject().GetComponent<Arrow>();
        // Returning an arrow deactivates it, so an inactive one counts as already returned and
        // must not be released again.
        if (a && a->gameObject().activeInHierarchy() && a->enabled()) pool_->Release(a);
    }
}

void WeaponAnimationEvent::SetupPool() {
    ClearPool();
    // The callbacks create, take out, put back and destroy an arrow, in that order; taking and
    // returning only switch the object on or off, so copies are reused.
    pool_ = std::make_unique<engine::ObjectPool<Ref<Arrow>>>(
        [this] { return CreateArrow(); },
        [](const Ref<Arrow>& a) {
            if (a) a->gameObject().SetActive(true);
        },
        [](const Ref<Arrow>& a) {
            if (a) a->gameObject().SetActive(false);
        },
        [](const Ref<Arrow>& a) {
            if (a) Destroy(a->gameObject());
        },
        true, kPoolCapacity, kPoolMaxSize);
}

void WeaponAnimationEvent::SwordSlash() {
    if (Animator* a = swordAnimator.get()) a->SetTrigger(swordSlash);
}

void WeaponAnimationEvent::WiggleStaff() {
    if (Animator* a = magicSealAnimator.get()) a->SetTrigger(wiggle);
}

void WeaponAnimationEvent::RaiseBow() {
    if (!pool_) SetupPool();
    // Only the arrow raised last answers the shot; an earlier one still in hand would hang there.
    if (Arrow* earlier = raised_.get(); earlier && earlier->armed()) {
        earlier->Arm(false);
        pool_->Release(raised_);
    }
    raised_ = nullptr;
    Ref<Arrow> a = pool_->Get();
    if (!a) return;
    // A reused arrow may still have the pose of its last flight, so it is put back at its parent's
    // origin, unrotated.
    a->transform().setLocalPosition({0, 0, 0});
    a->transform().setLocalEulerZ(0);
    a->SetSprite(arrowSO ? arrowSO->GetArrowSprite(element) : nullptr);
    a->Arm(true);
    raised_ = a;
}

// The boss is searched for only while arrowTarget is empty, and the result is kept for later
// shots. With no boss the event still goes out, carrying null.
void WeaponAnimationEvent::ShootArrow() {
    // The hero is built before the boss it faces; the target is taken from the scene at the first shot.
    if (!arrowTarget)
        if (Boss* boss = FindObjectOfType<Boss>()) arrowTarget = &boss->transform();
    _onArrowShoot.Invoke(arrowTarget.get());
}

}  // namespace hexfall
