#pragma once
// WeaponAnimationEvent: the weapon rig of the hero's picture. The hero's clips call its methods by name:
// the sword's slash, the magic seal's wiggle, and the bow's raise and shot. The bow's arrows are pooled
// copies of a template under arrowContainer.

#include <memory>
#include <string>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/pool/ObjectPool.h"
#include "game/Common.h"
#include "game/battle/Arrow.h"
#include "game/frame/GameTypes.h"

namespace hexfall {

class WeaponAnimationEvent final : public Component, public AnimationEventReceiver {
public:
    static constexpr int kPoolCapacity = 5;
    static constexpr int kPoolMaxSize = 10000;

    WeaponAnimationEvent();

    // Authored (any may be none).
    Ref<Animator> swordAnimator, magicSealAnimator;
    Prefab arrow;                     // template of one arrow (an object with an Arrow)
    Ref<Transform> arrowContainer;    // parent of the arrow copies (the rig itself when none)
    Ref<Transform> arrowTarget;       // where arrows fly (the scene's boss when none)
    std::shared_ptr<ArrowSO> arrowSO;
    ElementType element = ElementType::Fire;  // the equipped weapon's, set when the rig is enabled
    const std::string swordSlash = "slash";
    const std::string wiggle = "wiggle";

    // Payload: the target's transform (none when the rig has no target). Static channel.
    static Event<Transform*>& OnArrowShoot() { return _onArrowShoot; }

    // Clip events (also callable directly).
    void SwordSlash();
    void WiggleStaff();
    // Takes an arrow from the pool, gives it the element's sprite and arms it (the one raised before,
    // if it was never shot, goes back to the pool).
    void RaiseBow();
    // Raises OnArrowShoot with arrowTarget (looked up as the scene's boss when none is set).
    void ShootArrow();

    // The arrow raised last (none once it has landed or gone back).
    Arrow* RaisedArrow() const { return raised_.get(); }
    engine::ObjectPool<Ref<Arrow>>* pool() const { return pool_.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetupPool();
    void ClearPool();
    Transform& Container();
    Ref<Arrow> CreateArrow();

    std::unique_ptr<engine::ObjectPool<Ref<Arrow>>> pool_;
    Ref<Arrow> raised_;

    static Event<Transform*> _onArrowShoot;
    static void ClearListeners();
    static const bool resetRegistered_;
};

}  // namespace hexfall
