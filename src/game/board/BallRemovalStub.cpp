// Stand-in bodies for the ball's removal and effects until the removal code lands: the ball stops,
// leaves play and hides at once, with no sound, popup or burst.

#include "game/board/Ball.h"

namespace hexfall {

void Ball::DestroyBall(ScoreType scoreType, BallType /*ballType*/) {
    isActiveBall = false;
    if (scoreType == ScoreType::Drop) {
        if (Rigidbody2D* rb = rb2d()) {
            rb->setGravityScale(0);
            rb->setVelocity({0, 0});
        }
    }
    gameObject().SetActive(false);
}

void Ball::DestroyCover() {
    isHavingCover = false;
    if (coverSprite) coverSprite->gameObject().SetActive(false);
}

void Ball::PlayDropVFX() {
    if (Rigidbody2D* rb = rb2d()) rb->AddForce({Random::Range(-1.5f, 1.5f), 8.0f}, ForceMode2D::Impulse);
}

}  // namespace hexfall
