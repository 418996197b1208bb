/*
 * Simulates a shot before it is fired and spreads the simulated points over a row of line
 * renderers, one straight stretch per piece. Awake builds the pieces from the template and
 * subscribes to the ball and booster events, so the scene values must be set before it runs.
 * ShowTrajectory does the walk and leaves its result in lastCell and in the ball's targetCell;
 * HideTrajectory later uses lastCell to take the highlight off. Colour changes touch only the
 * gradients of the pieces and do not depend on the walk.
 */
#include "game/board/Trajectory.h"

#include "engine/core/Statics.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/ColorCtrl.h"
#include "game/board/LevelField.h"
#include "game/frame/GameplayEvent.h"
#include "game/frame/HelperEvent.h"

namespace hexfall {
namespace {

// World size of the first sprite on the object or under it; zero without one.
Vector3 SpriteSize(GameObject* go) {
    if (!go) return {};
    SpriteRenderer* sr = go->GetComponent<SpriteRenderer>();
    if (!sr) sr = go->GetComponentInChildren<SpriteRenderer>();
    return sr ? sr->bounds().size : Vector3{};
}

Gradient ToGradient(const ColorGradient& g) {
    std::vector<GradientColorKey> colors;
    std::vector<GradientAlphaKey> alphas;
    for (const auto& k : g.colorKeys) colors.push_back({k.color, k.time});
    for (const auto& k : g.alphaKeys) alphas.push_back({k.alpha, k.time});
    Gradient out;
    out.SetKeys(std::move(colors), std::move(alphas));
    return out;
}

}  // namespace

std::function<void(HexCell*, bool)> Trajectory::HighLight;
namespace {
// Registers a reset that empties the static hook. The comma expression gives the constant a value,
// so the registration runs during static initialisation.
const bool resetRegistered = (RegisterStaticReset([] { Trajectory::HighLight = nullptr; }), true);
}  // namespace

void Trajectory::Awake() {
    // Without a template nothing is subscribed and no piece is built, so the later loops over the
    // pieces do nothing.
    if (!lineTemplate.build) {
        Debug::LogError("Trajectory has no line piece template");
        return;
    }
    originLinesCount = _linesCount;
    GameplayEvent::OnActiveBallSetOnField().AddListener(this, &Trajectory::HideTrajectory);
    GameplayEvent::OnActiveBallDestroyed().AddListener(this, &Trajectory::HideTrajectory);
    GameplayEvent::OnActiveBallChanged().AddListener(this, &Trajectory::ChangeTrajectoryLineColor);
    HelperEvent::OnHelperActivated().AddListener(this, &Trajectory::ModifyTrajectory);
    HelperEvent::OnHelperDeactivated().AddListener(this, &Trajectory::ReturnTrajectory);
    GameObject& holder = CreateGameObject("TrajectoryLines", &transform());
    for (int i = 0; i < _linesCount; ++i) {
        GameObject& piece = Instantiate(lineTemplate, &holder.transform());
        if (ShootingLine* line = piece.GetComponent<ShootingLine>()) _trajectoryLines.emplace_back(line);
    }
    // All pieces come from one template, so the gradient of the first one stands for all of them.
    if (!_trajectoryLines.empty())
        if (LineRenderer* lr = _trajectoryLines.front()->TrajectoryLineRenderer())
            originLineColor = lr->colorGradient;
}

void Trajectory::OnDestroy() {
    GameplayEvent::OnActiveBallSetOnField().RemoveAllListenersOf(this);
    GameplayEvent::OnActiveBallDestroyed().RemoveAllListenersOf(this);
    GameplayEvent::OnActiveBallChanged().RemoveAllListenersOf(this);
    HelperEvent::OnHelperActivated().RemoveAllListenersOf(this);
    HelperEvent::OnHelperDeactivated().RemoveAllListenersOf(this);
}

Trajectory::Walls Trajectory::InnerWalls() {
    Walls walls;
    // A reference ball without its look yet is drawn spriteDiameter wide once it gets one.
    float q = 0;
    if (Ball* ref = tempBall.get()) {
        SpriteRenderer* sr = ref->BallSprite();
        // A quarter of the ball's width pulls both side lines inward: a ball 0.8 wide gives q =
        // 0.2.
        q = (sr && sr->sprite() ? sr->bounds().size.x : ref->spriteDiameter) / 4;
    }
    // A wall that is not assigned keeps its huge default, so the path never reaches that side.
    if (leftWall) walls.left = leftWall->transform().position().x + SpriteSize(leftWall.get()).x / 2 + q;
    if (rightWall) walls.right = rightWall->transform().position().x - SpriteSize(leftWall.get()).x / 2 - q;
    if (topWall) walls.ceiling = topWall->transform().position().y - SpriteSize(topWall.get()).y / 2;
    return walls;
}

void Trajectory::ShowTrajectory(Ball* ball) {
    // Returning here leaves the target cell of an earlier aim as it was.
    if (!canShowLine || !ball) return;
    // A pass that meets no empty cell must not keep the cells of an earlier aim.
    lastCell = nullptr;
    ball->targetCell = nullptr;
    const HexGrid* grid = _levelField ? _levelField->FieldGrid() : nullptr;
    Rigidbody2D* rb = ball->rb2d();
    Vector2 start =
        rb ? rb->position() : Vector2{ball->transform().position().x, ball->transform().position().y};
    const Vector3 up = ball->transform().up();
    // Velocity in units per second. With a magnitude of 30 and a fixed step of 0.02 s, each step
    // covers 0.6 units.
    Vector2 v{up.x * defaultForceMagnitude, up.y * defaultForceMagnitude};
    const float dt = Time::fixedDeltaTime;
    const Walls walls = InnerWalls();
    // Kept across the pieces: once the path has ended, the remaining pieces skip the walk and get
    // only their start point, which replaces what they showed for an earlier aim.
    bool stopped = false;
    for (const Ref<ShootingLine>& line : _trajectoryLines) {
        LineRenderer* lr = line ? line->TrajectoryLineRenderer() : nullptr;
        if (!lr) continue;
        // The scale is the inverse of the width (0.25 gives 4), so the texture keeps its
        // proportions; a zero width is left out to avoid dividing by zero.
        if (lr->startWidth > 0) lr->textureScale = {1 / lr->startWidth, 1};
        points.clear();
        points.push_back({start.x, start.y, 0});
        Vector2 last = start;
        for (int step = 0; !stopped && step < line->MaxLinePointCount(); ++step) {
            const Vector2 n{last.x + v.x * dt, last.y + v.y * dt};
            if (HexCell* cell = grid ? grid->GetCellFromPosition({n.x, n.y, 0}) : nullptr) {
                // An occupied cell is tested before the walls, so it ends the path even when the
                // same step also crosses one. The point inside it is not drawn, and nothing is
                // highlighted when no empty cell came before it.
                if (cell->GetBall()) {
                    _lastTrajectoryPoint = n;
                    if (HighLight && lastCell) HighLight(lastCell.get(), true);
                    stopped = true;
                    break;
                }
                lastCell = cell;
                ball->targetCell = cell;
            }
            const bool right = n.x >= walls.right;
            if (right || n.x <= walls.left) {
                const float wallX = right ? walls.right : walls.left;
                // Cuts the step at the wall so the corner lies exactly on it. From x = 2 to 2.6
                // with the wall at 2.3, t is 0.5 and y is taken halfway.
                const float t = (wallX - last.x) / (n.x - last.x);
                last = {wallX, last.y + (n.y - last.y) * t};
                points.push_back({last.x, last.y, 0});
                // The mirrored velocity carries over to the next piece; leaving the loop here is
                // what keeps each piece straight.
                v.x = -v.x;
                break;
            }
            if (n.y >= walls.ceiling) {
                stopped = true;
                break;
            }
            points.push_back({n.x, n.y, 0});
            last = n;
        }
        lr->SetPositions(points);
        // The next piece starts where this one ended, so the drawn line has no gaps.
        start = last;
    }
}

void Trajectory::HideTrajectory(Ball* /*ball*/) {
    if (HighLight && lastCell) HighLight(lastCell.get(), false);
    for (const Ref<ShootingLine>& line : _trajectoryLines)
        if (LineRenderer* lr = line ? line->TrajectoryLineRenderer() : nullptr) lr->setPositionCount(0);
}

void Trajectory::ChangeTrajectoryLineColor(Ball* ball) {
    if (!ball) return;
    const Color c = ball->hexColor;
    // Squared distance from opaque white, compared with a tiny limit instead of testing floats for
    // equality. One channel at 0.99 already gives 0.0001 and counts as coloured.
    const float d =
        (c.r - 1) * (c.r - 1) + (c.g - 1) * (c.g - 1) + (c.b - 1) * (c.b - 1) + (c.a - 1) * (c.a - 1);
    const Gradient g = d < 1e-10f ? originLineColor : ToGradient(ColorCtrl::ConvertColorToGradient(c));
    for (const Ref<ShootingLine>& line : _trajectoryLines)
        if (LineRenderer* lr = line ? line->TrajectoryLineRenderer() : nullptr) lr->colorGradient = g;
}

void Trajectory::ModifyTrajectory(HelperBtn* /*btn*/) {}

void Trajectory::ReturnTrajectory() {
    // Restores only the number; the pieces built in Awake stay as they are.
    _linesCount = originLinesCount;
}

}  // namespace hexfall
