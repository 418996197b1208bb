#pragma once
// WallSettings: one of the board's walls. Side walls mirror the flying ball's velocity, an attach wall
// lands the shot ball where it touches, and the destroy wall removes every ball that reaches it: the
// last ball of a drop ends the shot. The wall's collider is set up with it in the scene.

#include <vector>

#include "engine/physics/Physics2D.h"
#include "game/Common.h"
#include "game/board/Ball.h"

namespace hexfall {

class HexCell;
class LevelField;

enum class WallPosition : int { Left = 0, Right, Bottom, Top };
enum class WallFunction : int { Reflect = 0, Destroy, AttachToField };

class WallSettings final : public Component {
public:
    // Scene values, set before the wall wakes.
    WallPosition position = WallPosition::Left;
    WallFunction wallFunction = WallFunction::Reflect;
    bool destroyOnExit = false;  // read by no rule

    WallFunction WallFunctionValue() const { return wallFunction; }
    // Unit normal pointing into the play area, from the position at wake; (0, 0) for an unknown one.
    Vector2 WallNormal() const { return wallNormal; }
    // The falling balls this wall still waits for.
    const std::vector<Ref<Ball>>& DropedBalls() const { return dropedBalls; }

    // OnBallsDropStarted: every given cell's ball joins the list of awaited balls.
    void SetDroppedBallsCells(const std::vector<HexCell*>& dropedBallsCells);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnCollisionEnter2D(Collision2D& collision) override;

private:
    static Ball* BallOf(Collider2D& collider);
    void DestroyContact(Ball* ball);
    void Attach(Ball* ball);
    void EndTurn(const char* path);

    Vector2 wallNormal;
    std::vector<Ref<Ball>> dropedBalls;
    Ref<LevelField> levelField;
};

}  // namespace hexfall
