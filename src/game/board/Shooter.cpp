/*
 * Runs the catapult's ball supply, its lock and the bonus shots that end a won level. Balls wait
 * inactive in _availableBalls and move on to _nextBall and then _activeBall; the end of all field
 * actions closes a turn by unlocking, promoting the next ball, spawning a replacement and checking
 * colours. countBallLeft comes from the level data and is not the length of that queue. An empty
 * field locks the catapult, fires the bonus balls and then raises OnGameWin, on which SaveLevel
 * stores the win.
 */
#include "game/board/Shooter.h"

#include <algorithm>

#include "engine/core/Statics.h"
#include "game/board/LevelData.h"
#include "game/board/LevelField.h"
#include "game/board/Trajectory.h"
#include "game/frame/CustomDebug.h"
#include "game/frame/GameplayEvent.h"
#include "game/frame/UIEvent.h"

namespace hexfall {

std::function<bool()> Shooter::IsHeroShootingState = [] { return true; };
namespace {
// The comma expression gives the registration a value, so it runs while statics are initialised,
// and a replaced IsHeroShootingState goes back to its default at a reset.
const bool resetRegistered =
    (RegisterStaticReset([] { Shooter::IsHeroShootingState = [] { return true; }; }), true);
}  // namespace

void Shooter::Awake() {
    Application::targetFrameRate = 90;
    // These four handlers build on each other: the move takes a ball from the queue, the spawn
    // puts one back, and the colour check looks at the ball that has just become active.
    GameplayEvent::OnAllFieldActionsEnd().AddListener(this, &Shooter::UnlockCatapult);
    GameplayEvent::OnAllFieldActionsEnd().AddListener(this, &Shooter::MoveSecondBallToActiveBall);
    GameplayEvent::OnAllFieldActionsEnd().AddListener(this, &Shooter::SpawnBall);
    GameplayEvent::OnAllFieldActionsEnd().AddListener(this, &Shooter::CheckBallColorOnField);
    GameplayEvent::OnCountBallsOnFieldChecked().AddListener(this, &Shooter::CheckAvailableBallsCount);
    GameplayEvent::OnNoBallOnField().AddListener(this, &Shooter::LockCatapult);
    GameplayEvent::OnNoBallOnField().AddListener(this, &Shooter::ShootAllBallLeft);
    GameplayEvent::OnGameOver().AddListener(this, &Shooter::LockCatapult);
    UIEvent::OnClickPause().AddListener(this, &Shooter::PauseHandle);
    UIEvent::OnClickResume().AddListener(this, &Shooter::UnpauseHandle);
    // The booster swap-in (ActiveHelperBall / RemoveHelperBall on HelperEvent) joins with the boosters.
    LockCatapult();
}

// Each channel joined in Awake needs its line here; one call drops all of this object's handlers
// on that channel.
void Shooter::OnDestroy() {
    GameplayEvent::OnAllFieldActionsEnd().RemoveAllListenersOf(this);
    GameplayEvent::OnCountBallsOnFieldChecked().RemoveAllListenersOf(this);
    GameplayEvent::OnNoBallOnField().RemoveAllListenersOf(this);
    GameplayEvent::OnGameOver().RemoveAllListenersOf(this);
    UIEvent::OnClickPause().RemoveAllListenersOf(this);
    UIEvent::OnClickResume().RemoveAllListenersOf(this);
}

void Shooter::Start() {
    if (GameObject* go = GameObject::Find("BallCurrent")) currentBall = &go->transform();
    if (GameObject* go = GameObject::Find("BallNext")) nextBall = &go->transform();
    if (GameObject* go = GameObject::Find("LevelField")) _levelField = go->GetComponent<LevelField>();
    _availableBallsHolder = &CreateGameObject("AvailableBallsHolder", &transform()).transform();
    if (!LevelDataHolder::LevelData()) {
        Debug::LogError("Level data is not set!");
        return;
    }
    if (!currentBall || !nextBall) Debug::LogError("Catapult anchors BallCurrent/BallNext are missing");
    StartCoroutine(SetCountBallLeft());
    // One ball becomes active, one goes to the next anchor and one stays in the queue.
    for (int i = 0; i < 3; ++i) SpawnBall();
    GenerateBallOnStart();
    if (selfUnlockDelay >= 0) StartCoroutine(SelfUnlock());
}

Routine Shooter::SetCountBallLeft() {
    // Until this wait ends the label shows the queue length written by GenerateBallOnStart.
    co_await WaitForSeconds{0.5f};
    if (const LevelData* data = LevelDataHolder::LevelData()) countBallLeft = data->CountAvailableBalls();
    ShowCount(countBallLeft);
    GameplayEvent::OnAvailableBallsCountChanged().Invoke(countBallLeft);
}

Routine Shooter::SelfUnlock() {
    co_await WaitForSeconds{selfUnlockDelay};
    if (Trajectory* t = CatapultTrajectory()) t->canShowLine = true;
    // A running turn keeps its lock; OnAllFieldActionsEnd opens it later.
    if (!isTurnRunning) UnlockCatapult();
}

void Shooter::ShowCount(int count) {
    if (countBall) countBall->setText(std::to_string(count));
}

// --- the catapult's areas -------------------------------------------------------------------------

CircleCollider2D* Shooter::changeBallArea() {
    // Looked up at first use and kept, so LockCatapult already works from Awake, and a missing
    // component is looked for again at the next call.
    if (!_changeBallArea) _changeBallArea = GetComponent<CircleCollider2D>();
    return _changeBallArea.get();
}

BoxCollider2D* Shooter::CatapultBoxCollider() {
    if (!_catapultBoxCollider) _catapultBoxCollider = GetComponent<BoxCollider2D>();
    return _catapultBoxCollider.get();
}

Rigidbody2D* Shooter::CatapultRb() {
    if (!_catapultRb) _catapultRb = GetComponent<Rigidbody2D>();
    return _catapultRb.get();
}

Trajectory* Shooter::CatapultTrajectory() {
    if (!_trajectory) _trajectory = GetComponent<Trajectory>();
    return _trajectory.get();
}

// The box collider is the lock itself: there is no separate flag, and a catapult without a box
// counts as locked.
bool Shooter::IsLocked() {
    BoxCollider2D* box = CatapultBoxCollider();
    return !box || !box->enabled();
}

void Shooter::LockCatapult() {
    if (BoxCollider2D* box = CatapultBoxCollider()) box->setEnabled(false);
    if (CircleCollider2D* circle = changeBallArea()) circle->setEnabled(false);
    CustomDebug::Log("LockCatapult", Color::red());
}

void Shooter::UnlockCatapult() {
    if (BoxCollider2D* box = CatapultBoxCollider()) box->setEnabled(true);
    if (CircleCollider2D* circle = changeBallArea()) circle->setEnabled(true);
    CustomDebug::Log("UnlockCatapult", Color::red());
}

void Shooter::PauseHandle() {
    LockCatapult();
    Time::timeScale = 0;
}

void Shooter::UnpauseHandle() {
    UnlockCatapult();
    Time::timeScale = 1;
}

void Shooter::IncreaseCountBall(int amount) {
    countBallLeft += amount;
    ShowCount(countBallLeft);
    GameplayEvent::OnAvailableBallsCountChanged().Invoke(countBallLeft);
}

// The first matching entry wins. The pointer leads into listHelper and holds only while that list
// is unchanged; another kind, or one without a template, gives null, so callers must test it.
const Prefab* Shooter::Getball(int type) const {
    const auto kind = static_cast<BallType>(type);
    if (kind != BallType::Bomb && kind != BallType::Firework && kind != BallType::Rainbow &&
        kind != BallType::Ziczac)
        return nullptr;
    for (const HelperBallTemplate& t : listHelper)
        if (t.ballType == kind) return &t.prefab;
    return nullptr;
}

// --- the queue ---------------------------------------------------------------------------------------

BallColor Shooter::RandomBallColor() const {
    const LevelField* field = _levelField.get();
    return field ? field->GetRandomBallColor() : BallColor::Blue;
}

bool Shooter::HasBallOfColorOnField(BallColor color) const {
    const LevelField* field = _levelField.get();
    if (!field) return true;  // nothing to compare with: keep the colour
    for (const Ref<Ball>& b : field->BallsOnField())
        if (b && b->color == color) return true;
    return false;
}

void Shooter::SpawnBall() {
    GameObject& go = Instantiate(ballTemplate, _availableBallsHolder.get());
    Ball* ball = go.GetComponent<Ball>();
    if (!ball) {
        Debug::LogError("The catapult's ball template has no Ball");
        Destroy(go);
        return;
    }
    ball->SetBall(RandomBallColor(), BallType::Normal);
    // No gravity and a trigger collider keep the ball from falling or pushing others while it
    // waits.
    if (Rigidbody2D* rb = ball->rb2d()) {
        rb->setMass(0);
        rb->setGravityScale(0);
    }
    if (CircleCollider2D* c = ball->CircleCollider()) c->setIsTrigger(true);
    go.SetActive(false);
    _availableBalls.emplace_back(ball);
}

Ball* Shooter::TakeFromQueue() {
    // Entries whose ball is gone are dropped on the way, so null means the queue is empty.
    while (!_availableBalls.empty()) {
        Ball* b = _availableBalls.front().get();
        _availableBalls.pop_front();
        if (b) return b;
    }
    return nullptr;
}

// Used for the active and the next ball alike, so isActiveBall is true for both. Without an anchor
// the ball stays where it is.
void Shooter::PlaceOnCatapult(Ball& ball, Transform* anchor) {
    ball.gameObject().SetActive(true);
    ball.transform().SetParent(&transform());
    if (anchor) {
        ball.transform().setPosition(anchor->position());
        // The body is moved along with the transform, so physics does not go on from the old
        // place.
        if (Rigidbody2D* rb = ball.rb2d()) rb->setPosition({anchor->position().x, anchor->position().y});
    }
    ball.isActiveBall = true;
    if (CircleCollider2D* c = ball.CircleCollider()) c->setEnabled(false);
}

// Takes the queue's head as the next ball; false (and OnAvailableBallsEnd) when the queue is dry.
bool Shooter::LoadNextBall() {
    Ball* next = TakeFromQueue();
    _nextBall = next;
    if (!next) {
        GameplayEvent::OnAvailableBallsEnd().Invoke();
        return false;
    }
    PlaceOnCatapult(*next, nextBall.get());
    return true;
}

// With balls A, B and C queued, A becomes active and B is announced, then B goes to the next
// anchor and C is announced. The event carries the queue's head, not _nextBall.
void Shooter::GenerateBallOnStart() {
    Ball* active = TakeFromQueue();
    if (!active) {
        GameplayEvent::OnAvailableBallsEnd().Invoke();
        return;
    }
    _activeBall = active;
    GameplayEvent::OnActiveBallChanged().Invoke(active);
    ShowCount(static_cast<int>(_availableBalls.size()));
    PlaceOnCatapult(*active, currentBall.get());
    if (!_availableBalls.empty()) GameplayEvent::OnNextBallChanged().Invoke(_availableBalls.front().get());
    if (!LoadNextBall()) return;
    if (!_availableBalls.empty()) GameplayEvent::OnNextBallChanged().Invoke(_availableBalls.front().get());
}

// --- end of turn -----------------------------------------------------------------------------------

void Shooter::MoveSecondBallToActiveBall() {
    Debug::Log("MoveSecondBallToActiveBall");
    // With a helper ball enabled, isTurnRunning and both balls are left as they are.
    if (isHelperEnable) return;
    isTurnRunning = false;
    Ball* active = _nextBall.get();
    _activeBall = active;
    if (active) {
        if (shooterGFX) active->transform().setEulerZ(shooterGFX->transform().eulerZ());
        GameplayEvent::OnActiveBallChanged().Invoke(active);
        if (currentBall) {
            active->transform().setPosition(currentBall->position());
            if (Rigidbody2D* rb = active->rb2d())
                rb->setPosition({currentBall->position().x, currentBall->position().y});
        }
    }
    Ball* next = TakeFromQueue();
    // Stored even when null, or the ball just made active would be promoted again next turn.
    _nextBall = next;
    // A dry queue still leaves the active ball to shoot; its colour is then checked by
    // CheckBallColorOnField alone.
    if (!next) {
        GameplayEvent::OnAvailableBallsEnd().Invoke();
        return;
    }
    // If the last red ball has left the field, a red ball here gets a new colour from
    // RandomBallColor.
    if (active && !HasBallOfColorOnField(active->color)) active->SetBall(RandomBallColor(), BallType::Normal);
    if (!HasBallOfColorOnField(next->color)) next->SetBall(RandomBallColor(), BallType::Normal);
    PlaceOnCatapult(*next, nextBall.get());
    if (!_availableBalls.empty()) GameplayEvent::OnNextBallChanged().Invoke(_availableBalls.front().get());
}

void Shooter::CheckBallColorOnField() {
    Ball* active = _activeBall.get();
    const LevelField* field = _levelField.get();
    if (!active || !field) return;
    const auto& colors = field->BallColorsOnFields();
    if (std::find(colors.begin(), colors.end(), active->color) == colors.end())
        active->SetBall(RandomBallColor(), BallType::Normal);
}

void Shooter::CheckAvailableBallsCount() {
    // The active ball still counts as a shot, so an empty queue alone does not end the game.
    if (_availableBalls.empty() && !_activeBall) GameplayEvent::OnGameOver().Invoke();
}

// --- bonus balls -----------------------------------------------------------------------------------

void Shooter::ShootAllBallLeft() {
    // The flag is not cleared here, so a repeated OnNoBallOnField cannot start a second run that
    // counts countBallLeft down in parallel.
    if (startShootingBall) return;
    startShootingBall = true;
    StartCoroutine(ShootBallLeft());
}

Routine Shooter::ShootBallLeft() {
    std::vector<Ref<Ball>> bonus;
    for (int i = 0; i < countBallLeft; ++i) {
        GameObject& go = Instantiate(ballTemplate, _availableBallsHolder.get());
        Ball* ball = go.GetComponent<Ball>();
        if (ball) ball->SetBall(RandomBallColor(), BallType::Normal);
        go.SetActive(false);
        bonus.emplace_back(ball);
    }
    co_await WaitForSeconds{0.3f};
    // The bonus shots share less than two seconds: 9 balls leave 2 / 10 = 0.2 seconds apart, and a
    // single ball is followed by 1 second. The + 1 avoids a division by zero when none are left.
    const float interval = 2.0f / static_cast<float>(countBallLeft + 1);
    while (countBallLeft > 0) {
        const size_t index = static_cast<size_t>(countBallLeft - 1);
        // countBallLeft may have grown during the wait, and a ball may be gone; either gives null,
        // yet the count still falls and the loop ends.
        if (Ball* ball = index < bonus.size() ? bonus[index].get() : nullptr) {
            ball->gameObject().SetActive(true);
            const Vector3 anchor = currentBall ? currentBall->position() : transform().position();
            ball->transform().setPosition(anchor);
            const Vector3 destination{anchor.x + Random::Range(-7.0f, 7.0f),
                                      anchor.y + Random::Range(11.0f, 22.0f), 0};
            ball->PlayWinVFX(destination, 0);
        }
        --countBallLeft;
        ShowCount(countBallLeft);
        co_await WaitForSeconds{interval};
    }
    co_await WaitForSeconds{0.3f};
    // With no balls left the win still comes, after the two waits of 0.3 seconds.
    GameplayEvent::OnGameWin().Invoke();
}

}  // namespace hexfall
