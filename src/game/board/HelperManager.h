#pragma once
// HelperManager: which booster is active, the booster ball on the catapult, the target rules of the
// four boosters and the target highlight while aiming. Its state is static, shared by every instance;
// starting a manager resets it, so a new level never sees the last level's booster.

#include <vector>

#include "game/Common.h"
#include "game/board/Ball.h"
#include "game/board/HexCell.h"

namespace hexfall {

class HelperBtn;

class HelperManager final : public Component {
public:
    // Every ball within two steps of targetCell (the cell itself left out).
    static std::vector<HexCell*> FindBombBallTarget(HexCell* targetCell);
    // Both upward diagonals from targetCell (the first cell twice when the diagonal goes on, the cell
    // before the grid's edge never; empty cells too).
    static std::vector<HexCell*> FindZiczacBallTarget(HexCell* targetCell);
    // Every neighbour that holds a ball, each followed by its same-colour normal balls (depth first).
    static std::vector<HexCell*> FindRainbowBallTarget(HexCell* targetCell);
    // The cells in the firework's strike box ahead of the booster ball; empty unless a firework is loaded.
    static std::vector<HexCell*> FindMissileBallTarget();
    // Clears the last highlight; while aiming with a booster active, highlights its targets.
    static void TryHighLightBall(HexCell* targetCell, bool isTrajectoryEnable);

    // Listeners (added at start, removed when disabled).
    void SetHelperType(HelperBtn* btn);
    void RemoveHelperType();
    void RemoveCurrentHelperBall();
    void SetCurrentHelperBall(Ball* ball);

    // The state reset, also used by tests.
    static void ResetState();

    static BallType helperType;
    static std::vector<Ref<HexCell>> highlightedList;
    static Ref<Ball> currentHelperBall;
    static Vector3 originPos;
    static Vector2 pos;
    static Vector2 size;
    static float angle;

    // The firework's strike box: its centre this far ahead of the ball, its width and its length.
    static constexpr float kMissileReach = 18.0f;
    static constexpr float kMissileWidth = 2.0f;
    static constexpr float kMissileLength = 36.0f;

    void Start() override;
    void OnDisable() override;
};

}  // namespace hexfall
