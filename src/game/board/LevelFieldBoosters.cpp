// LevelField: what a booster ball does when it reaches its target cell. Balls a booster removes
// directly add nothing to the shot tally and report nothing to achievements or missions; what falls
// afterwards goes through the drop search like any shot.

#include <algorithm>

#include "game/board/FireworkBall.h"
#include "game/board/HelperManager.h"
#include "game/board/LevelField.h"
#include "game/frame/GameplayEvent.h"
#include "game/frame/HelperEvent.h"

namespace hexfall {

void LevelField::ListenToHelpers() {
    // Removing the listener first means a repeated call leaves a single subscription; two would
    // run a booster's action twice for one collision.
    HelperEvent::OnHelperBallCollided().RemoveListener(this, &LevelField::DoHelperAction);
    HelperEvent::OnHelperBallCollided().AddListener(this, &LevelField::DoHelperAction);
}

// Lands a booster and hands it to the routine for its type. A firework is never placed on the
// grid; the other types are stopped and seated in their target cell first, because their effect
// spreads from that cell.
void LevelField::DoHelperAction(Ball* ball) {
    if (!ball) return;
    if (ball->ballType == BallType::Firework) {
        // The flag goes up on the first collision, so a further event for the same firework cannot
        // strike again.
        if (ball->isCollided) return;
        ball->isCollided = true;
    } else {
        ball->isActiveBall = false;
        if (Rigidbody2D* rb = ball->rb2d()) rb->setVelocity({0, 0});
        SetBallAtField(ball, ball->targetCell.get());
    }
    if (SpriteRenderer* sr = ball->BallSprite()) sr->sortingLayerName = "HelperBall";
    // Raised before the switch, so listeners still see the board with its targets in place.
    GameplayEvent::OnActiveBallSetOnField().Invoke(ball);
    switch (ball->ballType) {
        case BallType::Bomb:
            ExplodeNeiborBall(ball);
            break;
        case BallType::Firework:
            ExploidFirework(ball);
            break;
        case BallType::Rainbow:
            ExploidRainbowBall(ball);
            break;
        case BallType::Ziczac:
            ExploidZiczac(ball);
            break;
        default:
            break;
    }
}

// Empties the listed cells and returns how many balls DestroyBallOnce accepted, which can be less
// than the list length. Null, empty and repeated entries are allowed, so callers need not tidy
// their lists.
int LevelField::DestroyHelperTargets(const std::vector<HexCell*>& cells) {
    int destroyed = 0;
    for (HexCell* cell : cells) {
        Ball* b = cell ? cell->GetBall() : nullptr;
        if (!b) continue;  // empty, or listed twice and already gone
        // The ball pointer was read above because the cell gives its ball up here; the field list
        // and ball count are updated before the ball is destroyed.
        RemoveBallFromField(cell);
        std::erase(cellWithBalls, Ref<HexCell>(cell));
        b->parentCell = nullptr;
        if (b->DestroyBallOnce(ScoreType::Destroy)) ++destroyed;
    }
    return destroyed;
}

// The booster ball leaves its cell (when it was placed in one) and is destroyed.
void LevelField::DestroyHelperBall(Ball* ball) {
    // The cell is cleared only if it still holds this very ball. If the target list included the
    // booster's own cell, parentCell is already null and this step is skipped.
    if (HexCell* cell = ball->parentCell.get(); cell && cell->GetBall() == ball) {
        RemoveBallFromField(cell);
        std::erase(cellWithBalls, Ref<HexCell>(cell));
        ball->parentCell = nullptr;
    }
    ball->DestroyBallOnce(ScoreType::Destroy);
}

void LevelField::ExplodeNeiborBall(Ball* ball) {
    const std::vector<HexCell*> targets = HelperManager::FindBombBallTarget(ball->targetCell.get());
    Debug::Log("Count: " + std::to_string(targets.size()));
    DestroyHelperTargets(targets);
    ScoreIncreaseStack();
    // Points follow the length of the target list plus one for the booster, not the number of
    // balls destroyed: six listed cells give 7 even if two were empty.
    ScoreAdd(static_cast<int>(targets.size()) + 1, ScoreType::Destroy);
    DestroyHelperBall(ball);
    // Comes last, once targets and booster have both left the grid, so a listener that looks for
    // loose balls sees the final board.
    HelperEvent::OnAllHelperTargetDestroyed().Invoke();
}

void LevelField::ExploidZiczac(Ball* ball) {
    const std::vector<HexCell*> targets = HelperManager::FindZiczacBallTarget(ball->targetCell.get());
    DestroyHelperTargets(targets);
    ScoreIncreaseStack();
    ScoreAdd(static_cast<int>(targets.size()) + 1, ScoreType::Destroy);
    DestroyHelperBall(ball);
    HelperEvent::OnAllHelperTargetDestroyed().Invoke();
}

void LevelField::ExploidRainbowBall(Ball* ball) {
    TryDestroyRainbowBall(ball->targetCell.get(), ball);
}

void LevelField::TryDestroyRainbowBall(HexCell* targetCell, Ball* ball) {
    // The group search can raise this flag but does not lower it, so an earlier result has to be
    // cleared here.
    canDestroyBall = false;
    std::vector<HexCell*> pool;
    if (targetCell)
        for (const Ref<HexCell>& ref : targetCell->Neighbors()) {
            HexCell* n = ref.get();
            // The result points into a buffer that the next neighbour's search reuses, so it is
            // copied into the pool at once. A null or empty neighbour yields no group.
            if (const std::vector<HexCell*>* group = GetBallGroupCells(n, n, 2); group && !group->empty())
                pool.insert(pool.end(), group->begin(), group->end());
        }
    // Colours in order of first appearance; a colour with more than one entry keeps all of them.
    std::vector<BallColor> colors;
    for (const HexCell* c : pool)
        if (const Ball* b = c->GetBall();
            b && std::find(colors.begin(), colors.end(), b->color) == colors.end())
            colors.push_back(b->color);
    std::vector<HexCell*> list;
    for (BallColor color : colors) {
        std::vector<HexCell*> ofColor;
        for (HexCell* c : pool)
            if (const Ball* b = c->GetBall(); b && b->color == color) ofColor.push_back(c);
        // Two touching red neighbours each report the same pair, so the pool holds four red
        // entries and all four are kept. A colour with one entry is dropped here, but its cell
        // returns below as a direct neighbour.
        if (ofColor.size() > 1) list.insert(list.end(), ofColor.begin(), ofColor.end());
    }
    bool missingListed = false;
    if (targetCell)
        for (const Ref<HexCell>& ref : targetCell->Neighbors()) {
            HexCell* n = ref.get();
            if (!n) {
                // However many neighbours are missing at the grid's edge, they add one null entry
                // between them, which raises the score count by one.
                if (!missingListed) list.push_back(nullptr);
                missingListed = true;
            } else if (std::find(list.begin(), list.end(), n) == list.end()) {
                list.push_back(n);
            }
        }
    DestroyHelperTargets(list);
    ScoreIncreaseStack();
    ScoreAdd(static_cast<int>(list.size()) + 1, ScoreType::Destroy);
    if (ball) DestroyHelperBall(ball);
    HelperEvent::OnAllHelperTargetDestroyed().Invoke();
    GameplayEvent::OnBallGroupDestroyed().Invoke(BallsOnFieldList());
    GameplayEvent::OnGameFieldChanged().Invoke(BallsOnFieldList());
}

void LevelField::ExploidFirework(Ball* ball) {
    const std::vector<HexCell*> targets = HelperManager::FindMissileBallTarget();
    // With no targets the combo stack is left as it was.
    if (targets.empty()) return;
    if (FireworkBall* firework = ball->GetComponent<FireworkBall>()) firework->isCollided = true;
    const Camera* cam = Camera::main();
    std::vector<HexCell*> strike;
    for (HexCell* cell : SortedBallList(targets)) {
        if (!cell->GetBall()) continue;
        // Balls above the view stay: the player could not see them go.
        if (cam && cam->WorldToViewportPoint(cell->transform().position()).y > 1) continue;
        strike.push_back(cell);
    }
    const int destroyed = DestroyHelperTargets(strike);
    // Here the score uses the balls really destroyed: five targets with two above the view give 3
    // + 1 = 4. If none was destroyed, the combo is reset.
    if (destroyed > 0) {
        ScoreIncreaseStack();
        ScoreAdd(destroyed + 1, ScoreType::Destroy);
    } else {
        ScoreResetStack();
    }
}

}  // namespace hexfall
