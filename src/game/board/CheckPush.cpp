/*
 * Moves the camera, catapult area and walls in an opening phase and a per-turn phase. Update waits
 * for a built field and starts the opening, where the camera tween's end starts the area slide,
 * and the slide's end records the area's distance to the camera. Later, either turn-end event
 * starts a routine that compares the lowest ball with its place a turn earlier and picks a camera
 * move. Those moves rely on saveTemp, topCam, saveLastPosYLastBall and rangePlayerAreaToCam, so
 * the opening has to fill them first.
 */
#include "game/board/CheckPush.h"

#include <cmath>

#include "engine/render/RenderSystem.h"
#include "engine/tween/Tweens.h"
#include "game/battle/GameStateManager.h"
#include "game/board/LevelData.h"
#include "game/frame/BossEvent.h"
#include "game/frame/GameplayEvent.h"

namespace hexfall {
namespace {

// Depth of the near plane at which the screen's corner is taken; only its height is used.
constexpr float kNearClipPlane = 0.3f;

void MoveY(Transform& t, float y) {
    Vector3 p = t.position();
    p.y = y;
    t.setPosition(p);
}

}  // namespace

void CheckPush::Awake() {
    GameplayEvent::OnAllFieldActionsEnd().AddListener(this, &CheckPush::CallCorroutineMethod);
    BossEvent::OnPlayerShootBallEnd().AddListener(this, &CheckPush::CallCorroutineMethod);
}

void CheckPush::OnDestroy() {
    GameplayEvent::OnAllFieldActionsEnd().RemoveListener(this, &CheckPush::CallCorroutineMethod);
    BossEvent::OnPlayerShootBallEnd().RemoveListener(this, &CheckPush::CallCorroutineMethod);
}

void CheckPush::Start() {
    shooter = FindObjectOfType<Shooter>();
    isGoThrought = false;
    firstMoveDone = false;
    SetPushSettings();
}

void CheckPush::SetPushSettings() {
    const Vector3 scale = transform().localScale();
    boxSize = {scale.x, scale.y};
    if (!trajectory && shooter) trajectory = shooter->CatapultTrajectory();
    if (trajectory) trajectory->canShowLine = true;
}

void CheckPush::Update() {
    // The field may be built a frame or more after the scroll starts: wait for its highest ball.
    if (checkUpdate && levelField && levelField->FirstBallPos) {
        GetBottomCameraAndSet();
        checkUpdate = false;
    }
}

std::string CheckPush::CheckDeviceType() {
    // A 1080 by 1920 screen gives 0.5625, hence "Ip8" and an area offset of 13.59. The floor of 1
    // keeps a zero height from dividing by zero.
    const float r = static_cast<float>(Screen::width()) / static_cast<float>(std::max(Screen::height(), 1));
    if (r > 0.7f) return "Ipad";
    if (r > 0.5f && r < 0.7f) return "Ip8";
    return "Ip";
}

float CheckPush::DeviceOffset(const std::string& deviceType) {
    if (deviceType == "Ipad") return 8.58f;
    if (deviceType == "Ip8") return 13.59f;
    return 17.8f;
}

bool CheckPush::HasBalls() const {
    return levelField && levelField->FirstBallPos && levelField->LastBallPos;
}

// Precondition: levelField and FirstBallPos are set. They are dereferenced untested, so callers
// check first.
float CheckPush::HighestBallY() const {
    return levelField->FirstBallPos->transform().position().y;
}

Vector2 CheckPush::LowestBall() const {
    return levelField->LastBallPos->transform().position();
}

float CheckPush::CameraY() const {
    return Camera1 ? Camera1->transform().position().y : 0.f;
}

void CheckPush::LockCatapult() {
    if (shooter) shooter->LockCatapult();
}

void CheckPush::UnlockCatapult() {
    if (shooter) shooter->UnlockCatapult();
}

void CheckPush::GetBottomCameraAndSet() {
    // The orthographic size is half the view's height, so with the highest ball at 12 and size 10
    // the centre goes to 22 and the bottom edge to 12.
    if (mainCamera) MoveY(mainCamera->transform(), HighestBallY() + mainCamera->orthographicSize());
    StartCoroutine(OpeningRoutine());
    // Switched after the placement above, so that GetTopCam and the turn moves work on the camera
    // that scrolls.
    if (Camera1) mainCamera = Camera1->GetComponent<Camera>();
}

Routine CheckPush::OpeningRoutine() {
    LockCatapult();
    co_await WaitForSeconds{kOpeningWait};
    if (!HasBalls() || !Camera1) co_return;
    saveLastPosY = LowestBall();
    if (TopWall)
        TweenMoveY(TopWall->transform(), HighestBallY() + 2.3f, kTopWallMoveTime).SetEase(Ease::Linear);
    TweenMoveY(Camera1->transform(), saveLastPosY.y - 3, moveCameraDuration)
        .SetEase(moveCameraEase)
        .OnComplete([self = Ref<CheckPush>(this)] {
            if (self) self->OnOpeningCameraArrived();
        });
    saveTemp = saveLastPosY;
}

void CheckPush::OnOpeningCameraArrived() {
    GetTopCam();
    // Baseline gap for later turns: the camera stopped 3 below the lowest ball, so this is about 3
    // if that ball has not changed.
    if (HasBalls()) saveLastPosYLastBall = LowestBall().y - CameraY();
    if (!PlayerArea) return;
    TweenMoveY(PlayerArea->transform(), CameraY() - DeviceOffset(CheckDeviceType()), kAreaSlideTime)
        .SetEase(Ease::Linear)
        .OnComplete([self = Ref<CheckPush>(this)] {
            if (self) self->OnOpeningAreaArrived();
        });
}

void CheckPush::OnOpeningAreaArrived() {
    if (!firstMoveDone) {
        firstMoveDone = true;
        GameplayEvent::OnGameFieldSetupDone().Invoke();
    }
    MoveBottomWall();
    TryUnlockCatapult();
    GameplayEvent::OnMoveGameObjectDone().Invoke();
    // With the camera at 4 and an offset of 8.58 the area rests at -4.58, giving 8.58. Later
    // slides subtract this to keep the same gap.
    if (PlayerArea) rangePlayerAreaToCam = std::fabs(PlayerArea->transform().position().y - CameraY());
}

void CheckPush::MoveBottomWall() {
    if (!BotWall || !PlayerArea) return;
    const Vector3 wall = BotWall->transform().position();
    BotWall->transform().setPosition({wall.x, PlayerArea->transform().position().y - 8, 0});
}

// Without a camera the last measured topCam is compared again, and without a top wall the height
// compared against is 0.
bool CheckPush::GetTopCam() {
    if (mainCamera)
        topCam = mainCamera->ScreenToWorldPoint({0, static_cast<float>(Screen::height()), kNearClipPlane});
    const float wallY = TopWall ? TopWall->transform().position().y : 0.f;
    return topCam.y < wallY;
}

void CheckPush::TryUnlockCatapult() {
    LevelData* level = LevelDataHolder::LevelData();
    if (level && level->IsBossLevel()) {
        GameStateManager* loop = GameStateManager::Instance();
        // In a boss level a missing state manager also leaves the catapult locked.
        if (!loop || loop->CurrentState() != loop->PlayerShootState()) return;
    }
    if (!isTutorialEnable) UnlockCatapult();
}

void CheckPush::CallCorroutineMethod() {
    StartCoroutine(TurnRoutine());
}

Routine CheckPush::TurnRoutine() {
    // Locks before the wait so that no new shot can start during the delay.
    LockCatapult();
    co_await WaitForSeconds{kTurnWait};
    MoveElementToLastBall();
}

void CheckPush::MoveElementToLastBall() {
    // An emptied board has no lowest ball to follow; the catapult is then locked for good by its owner.
    if (!HasBalls()) return;
    saveLastPosY = LowestBall();
    // Only the distance is kept here; CalulatorTopCamPos gets the direction by comparing the two
    // positions. A move from 3 to 1.5 gives 1.5.
    MoveHeight = std::fabs(saveTemp.y - saveLastPosY.y);
    LockCatapult();
    if (std::fabs(HighestBallY() + 5 - topCam.y) - MoveHeight <= 0) isGoThrought = true;
    CalulatorTopCamPos(saveTemp, saveLastPosY);
    if (!GetTopCam()) TryUnlockCatapult();
    if (TopWall)
        TweenMoveY(TopWall->transform(), HighestBallY() + 4.6f, kTopWallMoveTime).SetEase(Ease::Linear);
    // Stored last, because the steps above still need the previous turn's position.
    saveTemp = saveLastPosY;
}

void CheckPush::CalulatorTopCamPos(Vector2 previous, Vector2 current) {
    if (!mainCamera || !Camera1 || !HasBalls()) return;
    Transform& cam = mainCamera->transform();
    if (previous.y >= current.y) {
        // Follows down only when the ball has come closer to the camera than the baseline. With
        // baseline 3, camera at 0 and the ball dropping from 3 to 1.5, the camera goes to -1.5 and
        // the gap is 3 again. Otherwise no slide starts, so the unlock is tried here.
        if (!(LowestBall().y - CameraY() < saveLastPosYLastBall)) {
            TryUnlockCatapult();
            return;
        }
        const float target = cam.position().y - MoveHeight;
        TweenMoveY(cam, target, moveCamAfterShoot)
            .SetEase(moveCamAfterShootBall)
            .OnComplete([self = Ref<CheckPush>(this)] {
                if (self) self->GetTopCam();
            });
        MoveAreaAfterCamera(target, moveCamAfterShoot);
        return;
    }
    if (isGoThrought) {
        // With the highest ball at 20 and size 10 the centre goes to 18, which puts the view's top
        // at 28.
        const float target = HighestBallY() - mainCamera->orthographicSize() + 8;
        if (cam.position().y == target) return;
        TweenMoveY(cam, target, kGoThroughMoveTime).SetEase(moveCamAfterShootBall);
        MoveAreaAfterCamera(target, moveCamAfterShoot);
        return;
    }
    Transform& scrolled = Camera1->transform();
    const float target = scrolled.position().y + MoveHeight;
    TweenMoveY(scrolled, target, moveCamAfterShoot)
        .SetEase(moveCamAfterShootBall)
        .OnComplete([self = Ref<CheckPush>(this)] {
            // Measured again once the camera rests, since the next turn's check in
            // MoveElementToLastBall reads topCam.
            if (self) self->GetTopCam();
        });
    MoveAreaAfterCamera(target, moveCamAfterShoot);
}

void CheckPush::MoveAreaAfterCamera(float cameraTargetY, float duration) {
    if (!PlayerArea) return;
    // Aims from the camera's target, not its current position, because both tweens run together. A
    // target of -1.5 and a range of 8.58 send the area to -10.08, and the bottom wall then goes to
    // -18.08.
    TweenMoveY(PlayerArea->transform(), cameraTargetY - rangePlayerAreaToCam, duration)
        .SetEase(moveCamAfterShootBall)
        .OnComplete([self = Ref<CheckPush>(this)] {
            if (!self) return;
            self->TryUnlockCatapult();
            self->MoveBottomWall();
        });
}

}  // namespace hexfall
