// Ball: the shot's flight.

#include "game/board/Ball.h"

namespace hexfall {

void Ball::MoveBall(Vector2 force) {
    targetVelocity = force;
    if (!gameObject().activeInHierarchy()) return;
    isMoving = true;
    StartCoroutine(MoveBallRoutine());
}

Routine Ball::MoveBallRoutine() {
    isBallCollided = false;
    while (true) {
        if (isBallCollided) break;
        Rigidbody2D* rb = rb2d();
        if (!rb) break;
        // Mirror at the side lines here rather than on contact, folding the overshoot back: the path is
        // then the straight mirrored line the preview drew, whatever the frame rate.
        Vector2 p = rb->position();
        bool moved = false;
        if (p.x >= flightRightWall && targetVelocity.x > 0) {
            p.x = 2 * flightRightWall - p.x;
            targetVelocity.x = -targetVelocity.x;
            moved = true;
        } else if (p.x <= flightLeftWall && targetVelocity.x < 0) {
            p.x = 2 * flightLeftWall - p.x;
            targetVelocity.x = -targetVelocity.x;
            moved = true;
        }
        if (moved) {
            rb->setPosition(p);
            transform().setPosition({p.x, p.y, transform().position().z});
        }
        rb->setVelocity(targetVelocity);
        co_await NextFrame{};
    }
    isMoving = false;
}

}  // namespace hexfall
