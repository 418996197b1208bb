#pragma once
// Shooter: the catapult. Holds the active and the next ball with a reserve queue behind them, counts the
// shots left, turns toward the pointer while aiming, previews the path (Trajectory on the same object),
// shoots, swaps the two balls, refills after every turn and fires the shots left as bonus balls once the
// board is clear. Booster balls are loaded into it through the helper fields below.

#include <deque>
#include <functional>
#include <vector>

#include "engine/input/PointerColliders.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/Common.h"
#include "game/board/Ball.h"
#include "game/frame/EventPayloads.h"

namespace hexfall {

class LevelField;
class Trajectory;

// One booster ball template of the catapult, with the kind its ball carries.
struct HelperBallTemplate {
    BallType ballType = BallType::Bomb;
    Prefab prefab;
};

class Shooter final : public Component, public IPointerColliderHandler {
public:
    // Blocks press, drag and release: both pointer areas are switched off.
    void LockCatapult();
    // Switches both pointer areas on again.
    void UnlockCatapult();
    // Locks and stops game time (pause, tip and game-over panels).
    void PauseHandle();
    // Unlocks and runs game time at normal speed again.
    void UnpauseHandle();
    // Adds amount shots, shows them and raises OnAvailableBallsCountChanged (the continue offer).
    void IncreaseCountBall(int amount);
    // The first booster template of that kind (Bomb, Firework, Rainbow, Ziczac), or nullptr.
    const Prefab* Getball(int type) const;

    // End of turn (OnAllFieldActionsEnd), in this order: unlock, advance, refill, colour repair.
    void MoveSecondBallToActiveBall();
    void SpawnBall();
    void CheckBallColorOnField();
    // OnCountBallsOnFieldChecked: OnGameOver when no ball is left to shoot.
    void CheckAvailableBallsCount();
    // OnNoBallOnField: the shots left fly off as bonus balls, then OnGameWin. Runs once per scene.
    void ShootAllBallLeft();
    // Swaps the active and the next ball along their paths (release on the change-ball circle).
    void SwapBall();
    // Shoots the active ball along its aim (release in the box after a drag).
    void ShootBall();

    // Pointer on the catapult's two areas.
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void OnMouseExit() override;

    Ball* ActiveBall() const { return _activeBall.get(); }
    Ball* NextBall() const { return _nextBall.get(); }
    int CountBallLeft() const { return countBallLeft; }
    size_t QueueSize() const { return _availableBalls.size(); }
    // Both pointer areas are off.
    bool IsLocked();
    // A shot is flying or resolving: press, shot and swap are refused until the end-of-turn advance.
    bool IsTurnRunning() const { return isTurnRunning; }
    CircleCollider2D* changeBallArea();
    BoxCollider2D* CatapultBoxCollider();
    Rigidbody2D* CatapultRb();
    Trajectory* CatapultTrajectory();

    // In a boss level the catapult also refuses press, shot and swap outside the hero's shooting state.
    // Until the battle's turn loop provides it, every state counts as the shooting state.
    static std::function<bool()> IsHeroShootingState;

    // Scene values, set before the catapult wakes.
    Prefab ballTemplate;
    std::vector<HelperBallTemplate> listHelper;
    Ref<Text> countBall;
    Ref<GameObject> shooterGFX;
    float _maxMoveBallAngle = 80;
    // Seconds after start at which the catapult unlocks itself and lets the preview draw, for scenes
    // without a camera scroll; negative: wait for the camera scroll (the normal case).
    float selfUnlockDelay = -1;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool isAiming = false;
    bool isShoot = false;
    bool canRotate = false;
    bool isHelperEnable = false;
    bool isHelperBallShooted = false;
    bool startShootingBall = false;

private:
    Routine SetCountBallLeft();
    Routine ShootBallLeft();
    Routine SelfUnlock();
    void GenerateBallOnStart();
    bool LoadNextBall();
    void PlaceOnCatapult(Ball& ball, Transform* anchor);
    Ball* TakeFromQueue();
    BallColor RandomBallColor() const;
    bool HasBallOfColorOnField(BallColor color) const;
    void ShowCount(int count);
    bool MayAct() const;
    bool InsideArea(Collider2D* area, Vector2 world);
    void DragStep();
    void SetBallRotationByMouse();
    void SetGunRotationByMouse();
    float AimAngle() const;

    Ref<CircleCollider2D> _changeBallArea;
    Ref<Transform> _availableBallsHolder;
    Ref<Ball> _activeBall;
    Ref<Ball> _nextBall;
    Ref<Ball> _tempBall;
    std::deque<Ref<Ball>> _availableBalls;
    int countBallLeft = 0;
    Ref<Ball> _helperBall;
    Ref<Transform> currentBall;
    Ref<Transform> nextBall;
    Ref<LevelField> _levelField;
    std::vector<Vector3> wayToNextBall;
    std::vector<Vector3> wayToCurrentBall;
    Ref<Rigidbody2D> _catapultRb;
    Ref<BoxCollider2D> _catapultBoxCollider;
    Ref<Trajectory> _trajectory;
    bool isTurnRunning = false;
    Vector2 pressPoint;  // world point of the press, to tell a drag from a tap
    std::vector<TweenHandle> swapTweens;
};

}  // namespace hexfall
