#pragma once
// CheckPush: the board's camera scroll. When a level opens it places the view just above the field,
// scrolls down to the lowest ball and slides the catapult area into place for the screen's shape; after
// every turn it follows the lowest ball down or up by the distance it moved, carrying the catapult area
// and the bottom wall along and pulling the top wall down to the highest ball. The catapult is locked
// while it moves and unlocked when it is done (in a boss level only during the hero's shot, never while
// the in-level tutorial holds it). The first completed placement announces that the field is set up.

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "game/Common.h"
#include "game/board/LevelField.h"
#include "game/board/Shooter.h"
#include "game/board/Trajectory.h"

namespace hexfall {

class CheckPush final : public Component {
public:
    // Scene values -------------------------------------------------------------------------------
    Ref<GameObject> Camera1;     // the camera object that scrolls
    Ref<GameObject> PlayerArea;  // the catapult area; follows the camera
    Ref<GameObject> TopWall;
    Ref<GameObject> BotWall;
    Ref<Camera> mainCamera;  // placed for the opening, then the camera of Camera1
    Ref<GameObject> _startGameCameraLocation, FirstLine, endLocationPlayer;  // kept for the scene; unused
    float moveCameraDuration = 1;                                            // seconds of the opening scroll
    Ease moveCameraEase = Ease::InOutSine;
    float movePlayerDuration = 0.8f;  // kept for the scene; unused
    Ease movePlayerEase = Ease::Linear;
    float moveCamAfterShoot = 0.5f;  // seconds of the per-turn moves
    Ease moveCamAfterShootBall = Ease::OutQuad;
    Ref<LevelField> levelField;
    Ref<Trajectory> trajectory;  // the catapult's preview; the catapult's own when not set
    // Set by the in-level tutorial: while true the scroll never unlocks the catapult.
    bool isTutorialEnable = false;

    // State (read by tests and the tutorial) -----------------------------------------------------
    float saveLastPosYLastBall = 0;  // lowest ball's height above the camera after the opening scroll
    bool checkUpdate = true;         // true until the first placement
    Vector3 bottomCam;
    Vector3 topCam;             // world point of the screen's top-left corner, last measured
    float MoveHeight = 0;       // how far the lowest ball moved vertically since the previous turn
    bool isGoThrought = false;  // once set, upward moves stop with the view's top 8 above the highest ball
    float rangePlayerAreaToCam = 0;  // catapult area to camera, measured when the opening slide ends
    Vector2 boxSize;
    Vector2 saveLastPosY;  // lowest ball at this turn
    Vector2 saveTemp;      // lowest ball at the previous turn
    bool firstMoveDone = false;

    // Seconds and offsets of the scroll.
    static constexpr float kOpeningWait = 0.5f;
    static constexpr float kTopWallMoveTime = 0.5f;
    static constexpr float kAreaSlideTime = 0.8f;
    static constexpr float kTurnWait = 0.1f;
    static constexpr float kGoThroughMoveTime = 0.5f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Starts the per-turn move (listener of OnAllFieldActionsEnd and OnPlayerShootBallEnd).
    void CallCorroutineMethod();
    // At start: boxSize = own local scale; the catapult's preview may draw from now on.
    void SetPushSettings();
    // "Ipad" (width/height > 0.7), "Ip8" (0.5 < r < 0.7) or "Ip" (anything else).
    static std::string CheckDeviceType();
    // World units the catapult area sits below the camera's centre for a device class.
    static float DeviceOffset(const std::string& deviceType);
    // Measures topCam; true while the view's top is below the top wall.
    bool GetTopCam();
    // The bottom wall to 8 units below the catapult area, at once.
    void MoveBottomWall();
    // Unlocks the catapult unless the tutorial holds it or a boss level is not in the hero's shot.
    void TryUnlockCatapult();
    // The per-turn move, 0.1 s after the turn ended.
    void MoveElementToLastBall();
    // Chooses and starts the camera and area move from the lowest ball's previous and current place.
    void CalulatorTopCamPos(Vector2 previous, Vector2 current);
    // Places the view's bottom edge on the highest ball and starts the opening scroll.
    void GetBottomCameraAndSet();

private:
    Routine OpeningRoutine();
    Routine TurnRoutine();
    void OnOpeningCameraArrived();
    void OnOpeningAreaArrived();
    // The catapult area to (camera target y - rangePlayerAreaToCam), then unlock and bottom wall.
    void MoveAreaAfterCamera(float cameraTargetY, float duration);
    bool HasBalls() const;
    float HighestBallY() const;
    Vector2 LowestBall() const;
    float CameraY() const;
    void LockCatapult();
    void UnlockCatapult();

    Ref<Shooter> shooter;  // the scene's catapult, found at start
};

}  // namespace hexfall
