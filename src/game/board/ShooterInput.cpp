// Shooter: pointer aim, the shot and the swap.

#include <cmath>

#include "engine/tween/Tweens.h"
#include "game/board/LevelData.h"
#include "game/board/Shooter.h"
#include "game/board/Trajectory.h"
#include "game/frame/GameplayEvent.h"
#include "game/frame/HelperEvent.h"

namespace hexfall {
namespace {

// A press that moves the pointer less than this (world units) before its release is a tap.
constexpr float kDragThreshold = 0.05f;

}  // namespace

// ShootBall does not ask this itself, so its caller must; SwapBall does. Outside a boss level, or
// without level data, only a running turn refuses.
bool Shooter::MayAct() const {
    if (isTurnRunning) return false;
    const LevelData* data = LevelDataHolder::LevelData();
    if (data && data->IsBossLevel() && IsHeroShootingState && !IsHeroShootingState()) return false;
    return true;
}

// Also sets canRotate, by which area was tested and not by whether the point lies in it: testing
// the box turns it on, testing the change-ball circle turns it off. DragStep goes by the last
// test.
bool Shooter::InsideArea(Collider2D* area, Vector2 world) {
    canRotate = area && area == CatapultBoxCollider();
    return area && area->OverlapPoint(world);
}

void Shooter::OnMouseDown() {
    if (!MayAct()) return;
    // While isAiming is still false this only hides the preview; turning starts with the first
    // drag.
    DragStep();
    pressPoint = PointerColliderSystem::PointerWorldPosition();
    if (InsideArea(CatapultBoxCollider(), pressPoint)) isAiming = true;
}

void Shooter::OnMouseDrag() {
    DragStep();
}

void Shooter::DragStep() {
    Trajectory* trajectory = CatapultTrajectory();
    Ball* ball = _activeBall.get();
    if (!isAiming) {
        if (trajectory) trajectory->HideTrajectory(ball);
        return;
    }
    if (canRotate) {
        SetBallRotationByMouse();
        SetGunRotationByMouse();
    }
    if (ball && !ball->isMoving && trajectory) trajectory->ShowTrajectory(ball);
    const Vector2 p = PointerColliderSystem::PointerWorldPosition();
    // Once set, isShoot lasts until release or exit, so dragging back to the press point still
    // shoots.
    if (std::hypot(p.x - pressPoint.x, p.y - pressPoint.y) > kDragThreshold) isShoot = true;
}

// Leaving cancels the gesture: with both flags cleared, a later release cannot shoot.
void Shooter::OnMouseExit() {
    if (!isAiming && !isShoot) return;
    isAiming = false;
    isShoot = false;
    if (Trajectory* t = CatapultTrajectory()) t->HideTrajectory(_activeBall.get());
}

void Shooter::OnMouseUp() {
    // Takes the last pointer position into the aim before the area tests below change canRotate.
    DragStep();
    const Vector2 p = PointerColliderSystem::PointerWorldPosition();
    if (InsideArea(changeBallArea(), p)) {
        SwapBall();
    } else if (InsideArea(CatapultBoxCollider(), p)) {
        // With no shots left a shot counts as a tap: the ball goes back to its anchor.
        const bool canShoot = isShoot && MayAct() && (countBallLeft > 0 || isHelperEnable);
        if (canShoot) {
            ShootBall();
        } else if (Ball* ball = _activeBall.get(); ball && currentBall && !ball->isMoving) {
            const Vector3 anchor = currentBall->position();
            if (Rigidbody2D* rb = ball->rb2d()) rb->setPosition({anchor.x, anchor.y});
            ball->transform().setPosition(anchor);
            if (Trajectory* t = CatapultTrajectory()) t->HideTrajectory(ball);
        }
    } else if (Trajectory* t = CatapultTrajectory()) {
        t->HideTrajectory(_activeBall.get());
    }
    isAiming = false;
    isShoot = false;
}

float Shooter::AimAngle() const {
    const Vector2 p = PointerColliderSystem::PointerWorldPosition();
    const Vector3 c = transform().position();
    // Zero is straight up, hence the minus 90, which makes a run from -270 to 90. A pointer to the
    // lower left at -135 degrees gives -225, wraps to 135 and clamps to 80 under the default
    // limit; unwrapped it would clamp to -80, the opposite side.
    const float a = std::atan2(p.y - c.y, p.x - c.x) * 57.29578f - 90.0f;
    // Pointing below the catapult would aim into the floor: the aim stays within the authored cone.
    const float wrapped = a < -180.0f ? a + 360.0f : a;
    return std::clamp(wrapped, -_maxMoveBallAngle, _maxMoveBallAngle);
}

void Shooter::SetBallRotationByMouse() {
    if (countBallLeft <= 0) return;
    Ball* ball = _activeBall.get();
    if (!ball) return;
    const float angle = AimAngle();
    ball->transform().setEulerZ(angle);
    if (Rigidbody2D* rb = ball->rb2d()) rb->setRotation(angle);
}

void Shooter::SetGunRotationByMouse() {
    if (countBallLeft <= 0 || !shooterGFX) return;
    shooterGFX->transform().setEulerZ(AimAngle());
}

void Shooter::ShootBall() {
    Ball* ball = _activeBall.get();
    if (!ball || ball->isMoving) return;
    // A ball still travelling its swap path would be pulled back by it mid-flight.
    for (const TweenHandle& h : swapTweens) h.Kill();
    swapTweens.clear();
    // Set before the event below, so its listeners already see the turn as running.
    isTurnRunning = true;
    if (CircleCollider2D* c = ball->CircleCollider()) c->setEnabled(true);
    ball->SetVFXColor();
    if (Component* trail = ball->TrailEfx()) trail->setEnabled(true);
    GameplayEvent::OnActiveBallShooted().Invoke(ball);
    if (ball->ballType == BallType::Firework)
        Debug::Log("--------------------Shooted firework---------------------");
    const Vector3 up = ball->transform().up();
    const float len = std::hypot(up.x, up.y);
    // Scales the ball's up direction to length 60: at 30 degrees, up is (-0.5, 0.87) and the force
    // about (-30, 52). A near-zero direction gives no force instead of a division by zero.
    const Vector2 force = len > 1e-5f ? Vector2{up.x / len * 60.0f, up.y / len * 60.0f} : Vector2{0, 0};
    if (Trajectory* t = CatapultTrajectory()) {
        const Trajectory::Walls walls = t->InnerWalls();
        ball->flightLeftWall = walls.left;
        ball->flightRightWall = walls.right;
    }
    if (Rigidbody2D* rb = ball->rb2d()) rb->setBullet(true);
    ball->MoveBall(force);
    LockCatapult();
    if (Trajectory* t = CatapultTrajectory()) t->HideTrajectory(ball);
    if (isHelperEnable) {
        // Set before the event because RemoveHelperBall destroys a booster ball that does not
        // count as shot. The return below leaves countBallLeft alone: a booster costs no shot.
        isHelperBallShooted = true;
        HelperEvent::OnHelperBallShooted().Invoke();
        return;
    }
    --countBallLeft;
    GameplayEvent::OnAvailableBallsCountChanged().Invoke(countBallLeft);
    ShowCount(countBallLeft);
}

void Shooter::SwapBall() {
    if (isHelperEnable || !MayAct()) return;
    Ball* oldActive = _activeBall.get();
    Ball* newActive = _nextBall.get();
    if (!oldActive || !newActive || !currentBall || !nextBall) return;
    for (const TweenHandle& h : swapTweens) h.Kill();
    swapTweens.clear();
    if (shooterGFX) swapTweens.push_back(TweenRotate(shooterGFX->transform(), 0, 0.1f));
    // The roles change at once, while the balls travel for 0.3 seconds, so a shot during the swap
    // takes the new active ball.
    _activeBall = newActive;
    if (shooterGFX) newActive->transform().setEulerZ(shooterGFX->transform().eulerZ());
    GameplayEvent::OnActiveBallChanged().Invoke(newActive);
    _nextBall = oldActive;
    const Vector3 p = oldActive->transform().position();
    // Both paths start from the old active ball's present position and use the same three offsets
    // in opposite order. From (0, 0) the old ball passes (0, 2.6), (2.2, 4.5) and (3.88, 1.29)
    // before its anchor.
    wayToNextBall = {p + Vector3{0, 2.6f, 0}, p + Vector3{2.2f, 4.5f, 0}, p + Vector3{3.88f, 1.29f, 0},
                     nextBall->position()};
    wayToCurrentBall = {p + Vector3{3.88f, 1.29f, 0}, p + Vector3{2.2f, 4.5f, 0}, p + Vector3{0, 2.6f, 0},
                        currentBall->position()};
    swapTweens.push_back(TweenPath(oldActive->transform(), wayToNextBall, 0.3f).SetEase(Ease::OutCubic));
    swapTweens.push_back(TweenPath(newActive->transform(), wayToCurrentBall, 0.3f).SetEase(Ease::OutCubic));
    swapTweens.push_back(TweenRotate(oldActive->transform(), 0, 0.1f));
    swapTweens.push_back(TweenRotate(newActive->transform(), 0, 0.1f));
}

}  // namespace hexfall
