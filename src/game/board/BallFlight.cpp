// Ball: the shot's flight.

#include "game/board/Ball.h"

#include <cmath>

namespace hexfall {

void Ball::MoveBall(Vector2 force) {
    targetVelocity = force;
    if (!gameObject().activeInHierarchy()) return;
    isMoving = true;
    StartCoroutine(MoveBallRoutine());
}

Routine Ball::MoveBallRoutine() {
    isBallCollided = false;
    float movingX = 0;  // the x velocity the body moved with since the last frame
    while (true) {
        if (isBallCollided) break;
        Rigidbody2D* rb = rb2d();
        if (!rb) break;
        // A side wall mirrors targetVelocity when the ball touches it, but the body keeps its old velocity
        // for the rest of the frame, so the turn point would depend on the frame rate. Past the side line
        // the overshoot is folded back and the velocity points inward (whether or not the wall already
        // turned it): the path is then the straight mirrored line the preview drew, at any frame rate.
        Vector2 p = rb->position();
        bool fold = false;
        if (p.x >= flightRightWall && movingX > 0) {
            p.x = 2 * flightRightWall - p.x;
            targetVelocity.x = -std::abs(targetVelocity.x);
            fold = true;
        } else if (p.x <= flightLeftWall && movingX < 0) {
            p.x = 2 * flightLeftWall - p.x;
            targetVelocity.x = std::abs(targetVelocity.x);
            fold = true;
        }
        if (fold) {
            rb->setPosition(p);
            transform().setPosition({p.x, p.y, transform().position().z});
        }
        rb->setVelocity(targetVelocity);
        movingX = targetVelocity.x;
        co_await NextFrame{};
    }
    isMoving = false;
}

}  // namespace hexfall
