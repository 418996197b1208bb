// LevelField: landing, the destroy and drop routines, the per-colour tally, the turn end, boss blocks.

#include <algorithm>
#include <charconv>

#include "game/board/LevelField.h"
#include "game/frame/AchievementEvent.h"
#include "game/frame/BossEvent.h"
#include "game/frame/DailyMissionEvent.h"
#include "game/frame/GameplayEvent.h"
#include "game/frame/HelperEvent.h"
#include "game/frame/PlayerEvent.h"
#include "game/frame/PlayerPrefsConst.h"

namespace hexfall {
namespace {

constexpr float kGroupSeconds = 0.5f;  // a destroy or drop takes this long whatever its size

// Turns raw pointers into references that the routines can test for null after each wait.
std::vector<Ref<HexCell>> Refs(const std::vector<HexCell*>& cells) {
    return std::vector<Ref<HexCell>>(cells.begin(), cells.end());
}

}  // namespace

bool LevelField::IsBossLevel() const {
    return _levelData && _levelData->IsBossLevel();
}

// Skips references whose ball is gone, so the result can be smaller than the list.
int LevelField::CountBallsOnField() const {
    int n = 0;
    for (const Ref<Ball>& b : _ballsOnField)
        if (b) ++n;
    return n;
}

void LevelField::SetActiveBallAtField(Ball* activeBall) {
    if (!activeBall || activeBall->IsRemoved()) return;  // a removed ball has ended its shot already
    HexCell* cell = activeBall->targetCell.get();
    // A cell that filled up after the aim counts as no target: the ball must not float off the grid.
    if (!cell || cell->GetBall()) {
        activeBall->DestroyBallOnce(ScoreType::Destroy);
        // This path leaves the board and the combo stack unchanged, but the turn must still end.
        RaiseTurnEnd("shot ball without target cell");
        return;
    }
    activeBall->isActiveBall = false;
    // The flight speed would carry the ball out of its cell against the joint.
    if (Rigidbody2D* rb = activeBall->rb2d()) rb->setVelocity({0, 0});
    // The ball has to be in its cell before the event and the search, since the search starts from
    // the ball that the cell holds.
    SetBallAtField(activeBall, cell);
    GameplayEvent::OnActiveBallSetOnField().Invoke(activeBall);
    TryDestroyBallGroup(cell);
}

// Decides whether a landed ball makes a match. A match continues in the destroy routine and then
// the drop search; anything else resets the combo and ends the turn at once.
void LevelField::TryDestroyBallGroup(HexCell* ballCell) {
    canDestroyBall = false;
    // The 1 counts the landed ball itself, so it needs two more of its colour unless a special
    // ball goes off.
    const std::vector<HexCell*>* group = GetBallGroupCells(ballCell, ballCell, 1);
    if (!group) Debug::LogWarning("Can't get ball group cells!");
    if (group && canDestroyBall) {
        // Copied because the group lives in a search buffer, which a listener starting another
        // search would overwrite.
        const std::vector<HexCell*> cells = *group;
        const int size = static_cast<int>(cells.size());
        ScoreIncreaseStack();
        AchievementEvent::OnUpdateAchievement().Invoke(AchievementType::DestroyBall, size);
        DailyMissionEvent::OnUpdateMissionData().Invoke(DailyMissionType::DestroyBall, size);
        StartCoroutine(DestroyBallList(Refs(cells)));
        return;
    }
    ScoreResetStack();
    GameplayEvent::OnGameFieldChanged().Invoke(BallsOnFieldList());
    RaiseTurnEnd(group ? "no group" : "no ball at the cell");
}

// Takes the list by value because the routine runs on after its caller has returned.
Routine LevelField::DestroyBallList(std::vector<Ref<HexCell>> ballGroupCells) {
    // Ten cells give 0.05 seconds each; an empty list must not reach the division.
    const float interval =
        ballGroupCells.empty() ? 0 : kGroupSeconds / static_cast<float>(ballGroupCells.size());
    std::vector<Ref<Ball>> destroyed;
    for (const Ref<HexCell>& ref : ballGroupCells) {
        HexCell* cell = ref.get();
        Ball* ball = cell ? cell->GetBall() : nullptr;
        // A cell emptied in the meantime is passed over without a wait, but still counts in the
        // score below.
        if (!ball) continue;
        destroyed.emplace_back(ball);
        AddToDestroyedList(ball->color, 1);
        RemoveBallFromField(cell);
        ball->DestroyBallOnce(ScoreType::Destroy);
        ball->parentCell = nullptr;
        std::erase(cellWithBalls, Ref<HexCell>(cell));
        co_await WaitForSeconds{interval};
    }
    // Runs once the group is off the board and ahead of the drop search, so the refill check sees
    // the reduced ball count.
    TrySpawnNewBlock();
    ScoreAdd(static_cast<int>(ballGroupCells.size()), ScoreType::Destroy);
    std::vector<Ball*> alive;  // a scene change may have taken some of them meanwhile
    for (const Ref<Ball>& b : destroyed)
        if (b) alive.push_back(b.get());
    PlayerEvent::OnBallAreaDestroyed().Invoke(alive);
    GameplayEvent::OnBallGroupDestroyed().Invoke(BallsOnFieldList());
    // The search must wait until the whole group is gone, or balls about to vanish would still
    // hold up others.
    TryDropBalls();
}

// Takes the ball out of the field list and the cell, then reports the new count. It does not touch
// the ball's parentCell, which callers clear themselves.
void LevelField::RemoveBallFromField(HexCell* cell) {
    Ball* ball = cell ? cell->GetBall() : nullptr;
    if (!ball) return;
    std::erase(_ballsOnField, Ref<Ball>(ball));
    cell->RemoveBall();
    GameplayEvent::onTotalBallLeftChange().Invoke(CountBallsOnField());
}

void LevelField::AddToDestroyedList(BallColor ballColor, int number) {
    _ballsDestroyedInTurn[ballColor] += number;
}

// The tally runs on until this is called; ending a turn passes it to the boss event without
// clearing it.
void LevelField::ResetBossData() {
    _ballsDestroyedInTurn.clear();
}

void LevelField::OnNoBallToDrop() {
    isDropBallCompleted = true;
    GameplayEvent::OnGameFieldChanged().Invoke(BallsOnFieldList());
    RaiseTurnEnd("nothing to drop");
}

Routine LevelField::DropBallList(std::vector<Ref<HexCell>> cellList) {
    const float interval = cellList.empty() ? 0 : kGroupSeconds / static_cast<float>(cellList.size());
    for (const Ref<HexCell>& ref : cellList) {
        HexCell* cell = ref.get();
        Ball* ball = cell ? cell->GetBall() : nullptr;
        if (ball) {
            DropBallFromField(ball);
            // A dropped ball counts double in the tally: three red balls destroyed and two dropped
            // make 3 + 4 = 7.
            AddToDestroyedList(ball->color, 2);
            RemoveBallFromField(cell);
        }
        // Waits for skipped cells too, so the drop keeps its full length.
        co_await WaitForSeconds{interval};
    }
    TrySpawnNewBlock();
    GameplayEvent::OnGameFieldChanged().Invoke(BallsOnFieldList());
    ScoreAdd(static_cast<int>(cellList.size()), ScoreType::Drop);
    co_await WaitForSeconds{interval};
}

// Hands the ball over to physics. As a trigger it falls through other balls without pushing them,
// and with the joint disabled nothing ties it to its place.
void LevelField::DropBallFromField(Ball* dropBall) {
    if (!dropBall) return;
    if (SpriteRenderer* sr = dropBall->BallSprite()) sr->sortingLayerName = "FallingBall";
    if (SpriteRenderer* sr = dropBall->CoverSprite()) sr->sortingLayerName = "FallingBall";
    dropBall->PlayDropVFX();
    if (Rigidbody2D* rb = dropBall->rb2d()) rb->setGravityScale(4);
    dropBall->isFalling = true;
    dropBall->parentCell = nullptr;
    if (CircleCollider2D* collider = dropBall->CircleCollider()) collider->setIsTrigger(true);
    if (RelativeJoint2D* joint = dropBall->JointConnection()) joint->setEnabled(false);
}

// A boss level gets the colour tally and other levels the plain end event; helpers are switched
// off after either. The path text is only logged.
void LevelField::RaiseTurnEnd(const char* path) {
    Debug::Log(std::string("Shot ended: ") + path);
    if (IsBossLevel())
        BossEvent::OnShootBallTurnEnd().Invoke(_ballsDestroyedInTurn);
    else
        GameplayEvent::OnAllFieldActionsEnd().Invoke();
    HelperEvent::OnHelperDeactivated().Invoke();
}

// Narrows the palette to colours still on the board and never adds one: a palette of 0, 2, 5 with
// balls of 2 and 5 left becomes 2, 5. The list must not contain null pointers.
void LevelField::CheckBallColorsOnField(const std::vector<Ball*>& ballOnField) {
    bool present[9] = {};
    for (const Ball* b : ballOnField) {
        const int c = static_cast<int>(b->color);
        if (c >= 0 && c < 9) present[c] = true;
    }
    std::erase_if(ballColors, [&](BallColor c) {
        const int i = static_cast<int>(c);
        return i < 0 || i >= 9 || !present[i];
    });
}

BallColor LevelField::GetRandomBallColor() const {
    // An empty palette, as left by a check on an empty board, has nothing to draw from, so a fixed
    // colour is returned.
    if (ballColors.empty()) return BallColor::Blue;
    return ballColors[static_cast<size_t>(Random::Range(0, static_cast<int>(ballColors.size())))];
}

void LevelField::CheckCountBallsOnField() {
    if (CountBallsOnField() > 0) {
        GameplayEvent::OnCountBallsOnFieldChecked().Invoke();
        return;
    }
    const int current = PlayerPrefs::GetInt(PlayerPrefsConst::CURRENT_LEVEL, 1);
    const std::string id = _levelData ? _levelData->LevelId() : std::string();
    // The number starts after the first four characters of the id; a shorter id gives an empty
    // text, which fails to parse and counts as not current.
    const std::string number = id.size() > 4 ? id.substr(4) : std::string();
    int level = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), level);
    // The whole text must be digits, so "12a" does not match level 12. The result only affects the
    // log line; the events go out either way.
    const bool isCurrent = ec == std::errc() && end == number.data() + number.size() && level == current;
    Debug::Log("Board cleared: level " + number + (isCurrent ? " is" : " is not") + " the current level " +
               std::to_string(current));
    AchievementEvent::OnChangeAchievementData().Invoke(AchievementType::PassLevel, current - 1);
    DailyMissionEvent::OnUpdateMissionData().Invoke(DailyMissionType::PassLevel, 1);
    GameplayEvent::OnNoBallOnField().Invoke();
}

void LevelField::TrySpawnNewBlock() {
    // The limit is inclusive, and callers must remove their balls first for the count to be right.
    if (IsBossLevel() && CountBallsOnField() <= kBossRefillBalls) SpawnBlock();
}

}  // namespace hexfall
