#pragma once
// Trajectory: the aim preview on the catapult. Walks the shot's path in fixed steps from the active ball,
// mirrored at the side walls, until it meets a cell holding a ball, the top wall or the end of its line
// pieces, and names the last empty cell passed as the ball's target cell.

#include <functional>
#include <vector>

#include "engine/render/Gradient.h"
#include "game/Common.h"
#include "game/board/Ball.h"
#include "game/board/HexCell.h"
#include "game/board/ShootingLine.h"

namespace hexfall {

class HelperBtn;
class LevelField;

class Trajectory final : public Component {
public:
    // The lines where the path mirrors (x) and stops (y), world units.
    struct Walls {
        float left = -1e30f;
        float right = 1e30f;
        float ceiling = 1e30f;
    };

    // Draws the preview for the ball and sets its target cell; nothing while canShowLine is false.
    void ShowTrajectory(Ball* ball);
    // Clears the booster highlight and every piece.
    void HideTrajectory(Ball* ball);
    // Pieces take the ball colour's gradient (the template's own for a white ball).
    void ChangeTrajectoryLineColor(Ball* ball);
    // Booster hooks: loading changes nothing; unloading puts the piece count back.
    void ModifyTrajectory(HelperBtn* btn);
    void ReturnTrajectory();
    // Inner side lines and ceiling from the walls' sprites and the reference ball, as the path uses them.
    Walls InnerWalls();

    // The booster target highlight (TryHighLightBall of the boosters): the cell where the shot would
    // land and whether the preview is showing. Never called with a null cell. Empty until boosters exist.
    static std::function<void(HexCell*, bool)> HighLight;

    HexCell* LastCell() const { return lastCell.get(); }
    Vector2 LastTrajectoryPoint() const { return _lastTrajectoryPoint; }
    const std::vector<Ref<ShootingLine>>& TrajectoryLines() const { return _trajectoryLines; }

    // Scene values, set before the component wakes.
    Ref<LevelField> _levelField;
    Prefab lineTemplate;
    int _linesCount = 1;
    float defaultForceMagnitude = 30;
    Ref<Ball> tempBall;
    Ref<GameObject> topWall, leftWall, rightWall, bottomWall;
    bool canShowLine = false;

    void Awake() override;
    void OnDestroy() override;

private:
    Gradient originLineColor;
    int originLinesCount = 1;
    std::vector<Ref<ShootingLine>> _trajectoryLines;
    Vector2 _lastTrajectoryPoint;
    Ref<HexCell> lastCell;
    std::vector<Vector3> points;  // reused by every pass
};

}  // namespace hexfall
