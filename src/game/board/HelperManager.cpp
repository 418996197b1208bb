/*
 * Tracks the chosen booster and works out which cells it would hit. Activation sets helperType,
 * generation of the booster ball sets currentHelperBall, and deactivation clears both. While
 * aiming, Trajectory calls TryHighLightBall through a function pointer; it drops the old marks,
 * picks the target search by helperType and marks the balls found. The searches return plain cell
 * lists, and the firework one depends on the loaded ball instead of the aimed cell.
 */
#include "game/board/HelperManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Statics.h"
#include "engine/physics/Physics2D.h"
#include "game/board/HelperBtn.h"
#include "game/board/LevelField.h"
#include "game/board/Shooter.h"
#include "game/board/Trajectory.h"
#include "game/frame/HelperEvent.h"

namespace hexfall {

BallType HelperManager::helperType = BallType::Normal;
std::vector<Ref<HexCell>> HelperManager::highlightedList;
Ref<Ball> HelperManager::currentHelperBall;
Vector3 HelperManager::originPos;
Vector2 HelperManager::pos;
Vector2 HelperManager::size;
float HelperManager::angle = 0;

namespace {

// The comma expression registers ResetState during static initialisation; the bool exists only to
// make that happen.
const bool kResetRegistered = (RegisterStaticReset([] { HelperManager::ResetState(); }), true);

bool Listed(const std::vector<HexCell*>& list, const HexCell* cell) {
    return std::find(list.begin(), list.end(), cell) != list.end();
}

// The rainbow's walk: same-colour normal balls reached from cell, depth first.
void RainbowWalk(HexCell* cell, std::vector<HexCell*>& list) {
    const Ball* from = cell->GetBall();
    if (!from) return;
    for (const Ref<HexCell>& ref : cell->Neighbors()) {
        HexCell* n = ref.get();
        const Ball* b = n ? n->GetBall() : nullptr;
        // The list doubles as the visited set, and without that test two neighbouring balls would
        // send the recursion back and forth forever. As each step compares with the ball it came
        // from, one colour holds along the whole walk.
        if (!b || b->ballType != BallType::Normal || b->color != from->color || Listed(list, n)) continue;
        list.push_back(n);
        RainbowWalk(n, list);
    }
}

// One upward diagonal of the zigzag.
void ZiczacWalk(HexCell* targetCell, HexDirection direction, std::vector<HexCell*>& list) {
    HexCell* cur = targetCell->GetNeighbor(direction);
    if (!cur) return;
    list.push_back(cur);
    // The loop adds the current cell before stepping on, so the first cell enters twice and the
    // cell where the walk stops is not added by the loop. A diagonal of cells 1, 2, 3 gives 1, 1,
    // 2; one of seven cells gives 1, 1, 2, 3, 4, 5.
    for (int count = 1; count <= 5 && cur->GetNeighbor(direction); ++count) {
        list.push_back(cur);
        cur = cur->GetNeighbor(direction);
    }
}

}  // namespace

void HelperManager::ResetState() {
    (void)kResetRegistered;
    helperType = BallType::Normal;
    highlightedList.clear();
    currentHelperBall = nullptr;
    originPos = {};
    pos = {};
    size = {};
    angle = 0;
}

std::vector<HexCell*> HelperManager::FindBombBallTarget(HexCell* targetCell) {
    std::vector<HexCell*> list;
    if (!targetCell) return list;
    for (const Ref<HexCell>& ref : targetCell->Neighbors()) {
        HexCell* n = ref.get();
        if (!n) continue;
        if (n->GetBall() && !Listed(list, n)) list.push_back(n);
        // The second ring is searched even when n is empty, so balls behind a gap are still found.
        // At most 18 cells can result: 6 in the first ring and 12 in the second.
        for (const Ref<HexCell>& ref2 : n->Neighbors()) {
            HexCell* m = ref2.get();
            if (m && m->GetBall() && !Listed(list, m)) list.push_back(m);
        }
    }
    // The target is a neighbour of its own neighbours, so the second ring lists it whenever it
    // holds a ball.
    std::erase(list, targetCell);
    return list;
}

std::vector<HexCell*> HelperManager::FindZiczacBallTarget(HexCell* targetCell) {
    std::vector<HexCell*> list;
    if (!targetCell) return list;
    ZiczacWalk(targetCell, HexDirection::NW, list);
    ZiczacWalk(targetCell, HexDirection::NE, list);
    return list;
}

std::vector<HexCell*> HelperManager::FindRainbowBallTarget(HexCell* targetCell) {
    std::vector<HexCell*> list;
    if (!targetCell) return list;
    for (const Ref<HexCell>& ref : targetCell->Neighbors()) {
        HexCell* n = ref.get();
        // A neighbour already reached by an earlier neighbour's walk is skipped, which keeps every
        // cell in the list once.
        if (!n || !n->GetBall() || Listed(list, n)) continue;
        // Listed before the walk starts, so the walk cannot come back and add it again. The
        // neighbour may be of any ball type; only the balls that follow it must be normal.
        list.push_back(n);
        RainbowWalk(n, list);
    }
    return list;
}

std::vector<HexCell*> HelperManager::FindMissileBallTarget() {
    std::vector<HexCell*> list;
    Ball* ball = currentHelperBall.get();
    if (!ball || helperType != BallType::Firework) return list;
    const Vector3 p = ball->transform().position();
    const Vector3 up = ball->transform().up();
    const float len = std::hypot(up.x, up.y);
    // The up vector is normalised in the x-y plane. When it is almost zero there, the direction
    // becomes zero and the box is centred on the ball, which avoids a division by a tiny length.
    const Vector2 dir = len < 0.00001f ? Vector2{0, 0} : Vector2{up.x / len, up.y / len};
    // With the centre 18 ahead and a length of 36, the box runs from the ball's own position to 36
    // units ahead, 1 unit to either side of the line.
    pos = {p.x + dir.x * kMissileReach, p.y + dir.y * kMissileReach};
    size = {kMissileWidth, kMissileLength};
    angle = ball->transform().eulerZ();
    for (Collider2D* c : Physics2D::OverlapBoxAll(pos, size, angle)) {
        GameObject& go = c->gameObject();
        // Our cell objects carry the tag "HexCell"; "Cell" is kept for cells tagged the short way.
        if (go.tag() != "Cell" && go.tag() != "HexCell") continue;
        HexCell* cell = go.GetComponent<HexCell>();
        // One cell may be hit through several colliders, so duplicates are dropped. Empty cells
        // stay in the list.
        if (cell && !Listed(list, cell)) list.push_back(cell);
    }
    return list;
}

void HelperManager::TryHighLightBall(HexCell* targetCell, bool isTrajectoryEnable) {
    // The old marks go first, before any early return, so a call with aiming off or no booster
    // active also serves as the way to clear the highlight.
    for (const Ref<HexCell>& ref : highlightedList)
        if (HexCell* cell = ref.get())
            if (Ball* b = cell->GetBall()) b->setIsHighLight(false);
    highlightedList.clear();
    if (!isTrajectoryEnable || helperType == BallType::Normal) return;
    std::vector<HexCell*> cells;
    switch (helperType) {
        case BallType::Bomb:
            cells = FindBombBallTarget(targetCell);
            break;
        case BallType::Rainbow:
            cells = FindRainbowBallTarget(targetCell);
            break;
        case BallType::Ziczac:
            cells = FindZiczacBallTarget(targetCell);
            break;
        case BallType::Firework:
            cells = FindMissileBallTarget();
            break;
        default:
            return;
    }
    for (HexCell* cell : cells) {
        Ball* b = cell->GetBall();
        // The zigzag and firework searches may return empty cells, which have no ball to mark.
        if (!b) continue;
        b->setIsHighLight(true);
        highlightedList.emplace_back(cell);
    }
}

void HelperManager::SetHelperType(HelperBtn* btn) {
    // A null button leaves the current kind as it is.
    if (btn) helperType = btn->Type();
}

void HelperManager::RemoveHelperType() {
    helperType = BallType::Normal;
}

void HelperManager::RemoveCurrentHelperBall() {
    currentHelperBall = nullptr;
}

void HelperManager::SetCurrentHelperBall(Ball* ball) {
    currentHelperBall = ball;
    // A null ball clears the reference but keeps the last originPos and the manager's position.
    if (!ball) return;
    originPos = ball->transform().position();
    transform().setPosition(originPos);
}

void HelperManager::Start() {
    // The reset must come before the listeners are added and the catapult and field are wired, so
    // that they start from Normal and no ball.
    ResetState();
    HelperEvent::OnHelperActivated().AddListener(this, &HelperManager::SetHelperType);
    HelperEvent::OnHelperDeactivated().AddListener(this, &HelperManager::RemoveHelperType);
    HelperEvent::OnHelperDeactivated().AddListener(this, &HelperManager::RemoveCurrentHelperBall);
    HelperEvent::OnHelperBallGenerated().AddListener(this, &HelperManager::SetCurrentHelperBall);
    // The target is a static method, so the pointer is not tied to this instance.
    Trajectory::HighLight = &HelperManager::TryHighLightBall;
    // The catapult and the field hear the booster events from here on (their own listeners are wired
    // at wake-up, before the boosters of the scene exist).
    if (Shooter* shooter = FindObjectOfType<Shooter>()) shooter->ListenToHelpers();
    if (LevelField* field = FindObjectOfType<LevelField>()) field->ListenToHelpers();
}

void HelperManager::OnDisable() {
    HelperEvent::OnHelperActivated().RemoveListener(this, &HelperManager::SetHelperType);
    HelperEvent::OnHelperDeactivated().RemoveListener(this, &HelperManager::RemoveHelperType);
    HelperEvent::OnHelperDeactivated().RemoveListener(this, &HelperManager::RemoveCurrentHelperBall);
    HelperEvent::OnHelperBallGenerated().RemoveListener(this, &HelperManager::SetCurrentHelperBall);
}

}  // namespace hexfall
