#pragma once
// FireworkBall: the firework booster ball. It flies on through the board after its strike and ends
// when it leaves the main camera's view: a strike lets the field look for drops, a miss ends the shot.

#include "engine/physics/Collider2D.h"
#include "game/Common.h"
#include "game/board/Ball.h"

namespace hexfall {

class FireworkBall final : public Component {
public:
    void Start() override;
    // Until it has ended: a ball outside the main camera's viewport is destroyed and the shot goes on.
    void Update() override;

    Ref<GameObject> Hitbox;
    Ref<Collider2D> Collider;
    Ref<Ball> ball;
    bool isCollided = false;
    bool isDestroyed = false;
};

}  // namespace hexfall
