/*
 * Turns game events into panels, and panel buttons into pauses, payments and scene changes. Two
 * flags and a coroutine handle settle loss against win: a loss waits in DelayedGameOver, while a
 * cleared board or a win stops that wait and blocks a new one. The catapult is reached through the
 * Shooter, which FindShooter looks up again whenever the reference is empty. Both exits resume
 * play first and then leave through StartTransition.
 */
#include "game/frame/Language.h"
#include "game/board/UIController.h"

#include "game/board/LevelData.h"
#include "game/board/SaveStarController.h"
#include "game/board/ScoreController.h"
#include "game/board/Shooter.h"
#include "game/frame/BankSystem.h"
#include "game/frame/BossEvent.h"
#include "game/frame/GameScenes.h"
#include "game/frame/GameplayEvent.h"
#include "game/frame/PlayerPrefsConst.h"
#include "game/frame/SceneController.h"
#include "game/rewards/RewardSO.h"

namespace hexfall {

namespace {
bool IsBossLevel() {
    // With no level set this answers false, so the code treats the scene as an ordinary level.
    const LevelData* level = LevelDataHolder::LevelData();
    return level && level->IsBossLevel();
}

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}
}  // namespace

void UIController::Awake() {
    // OnDestroy undoes these subscriptions one by one, so an event added here needs its
    // counterpart there.
    GameplayEvent::OnAvailableBallsCountChanged().AddListener(this, &UIController::CountBallLeft);
    GameplayEvent::OnGameWin().AddListener(this, &UIController::PopUpWinUI);
    GameplayEvent::OnGameOver().AddListener(this, &UIController::PopUpGameOverUI);
    GameplayEvent::OnNoBallOnField().AddListener(this, &UIController::OnBoardCleared);
}

void UIController::OnDestroy() {
    GameplayEvent::OnAvailableBallsCountChanged().RemoveListener(this, &UIController::CountBallLeft);
    GameplayEvent::OnGameWin().RemoveListener(this, &UIController::PopUpWinUI);
    GameplayEvent::OnGameOver().RemoveListener(this, &UIController::PopUpGameOverUI);
    GameplayEvent::OnNoBallOnField().RemoveListener(this, &UIController::OnBoardCleared);
}

void UIController::Start() {
    SetShown(GameOverUI, false);
    SetShown(VictoryUI, false);
    SetShown(RetryUI, false);
    // Only the presence of the key counts, not its value; PauseGame tests the same key and refuses
    // to pause until it exists.
    if (!PlayerPrefs::HasKey(PlayerPrefsConst::DONE_TUTORIAL)) SetShown(Tutorial, true);
    FindShooter();
}

Shooter* UIController::FindShooter() {
    // The result is cached, and an empty reference starts a new search. It can still be null, so
    // callers test it.
    if (!shooter) shooter = FindObjectOfType<Shooter>();
    if (!shooter) Debug::LogWarning("UIController: no Shooter in the scene");
    return shooter.get();
}

// --- game over ---------------------------------------------------------------------------------------

void UIController::CountBallLeft(int count) {
    // Stored before the panel is started, because PopUpGameOverUI reads this count to tell a
    // defeat from running out of shots.
    CountBall = count;
    if (count == 0) StartGameOverPanel();
}

void UIController::PopUpGameOverUI() {
    // The shots-out loss arrives with no shot left; with shots left only the battle ends a level.
    if (IsBossLevel() && CountBall > 0) heroDefeated = true;
    // If a wait is already running this call changes nothing, but the flag set above still counts,
    // since DelayedGameOver reads it only after the delay.
    StartGameOverPanel();
}

void UIController::StartGameOverPanel() {
    // Running out of shots and the game-over event can both arrive for one loss; the pending
    // handle keeps that to a single panel.
    if (boardCleared || pendingGameOver) return;
    pendingGameOver = StartCoroutine(DelayedGameOver());
}

Routine UIController::DelayedGameOver() {
    co_await WaitForSeconds{kGameOverDelay};
    // Emptied once the wait is over, so that after a continue the next loss can start a new wait.
    pendingGameOver = {};
    if (boardCleared) co_return;
    SetShown(GameOverUI, true);
    SetShown(playOnButton, !heroDefeated);
    if (heroDefeated) {
        SetShown(continueOffer, false);
        if (gameOverTitle)
            gameOverTitle->setText(InLanguage("The hero has fallen!", "Anh hùng đã gục ngã!"));
    }
    // Play is paused last, after the wait: the delay runs on scaled time and would not finish if
    // time were stopped before it.
    PopupOn();
}

void UIController::OnBoardCleared() {
    // The last shot cleared the board: the bonus balls and the win follow, so the panel must not stop
    // time under them.
    boardCleared = true;
    if (pendingGameOver) StopCoroutine(pendingGameOver);
    // Emptied along with the stop, otherwise IsGameOverPending would go on reporting a panel that
    // is not coming.
    pendingGameOver = {};
}

void UIController::PlayOn(GameObject* panel) {
    if (heroDefeated) {
        Debug::LogWarning("UIController: no continue after the hero's defeat");
        return;
    }
    // Coins are taken only after the defeat check, and the shots are added only when the
    // withdrawal succeeds, so a refusal leaves the panel open and play paused.
    if (!BankSystem::Instance()->WithdrawCoin(kContinuePrice)) return;
    if (Shooter* s = FindShooter()) s->IncreaseCountBall(kContinueShots);
    PopupOff();
    if (panel) panel->SetActive(false);
}

void UIController::OnClickToPlayOn(int shots) {
    if (Shooter* s = FindShooter()) {
        s->IncreaseCountBall(shots);
        s->UnlockCatapult();
    }
    Debug::LogWarning("Ads - Cash out here");
}

// --- win ---------------------------------------------------------------------------------------------

void UIController::PopUpWinUI() {
    // Set here as well as in OnBoardCleared, so a win that arrives without that event also blocks
    // a later game-over panel.
    boardCleared = true;
    if (pendingGameOver) StopCoroutine(pendingGameOver);
    pendingGameOver = {};
    if (Shooter* s = FindShooter()) s->LockCatapult();
    SetShown(VictoryUI, true);
    // A boss win stops at the panel; the level's rewards are not claimed on this path.
    if (IsBossLevel()) return;
    ClaimLevelRewards();
}

void UIController::ClaimLevelRewards() {
    const LevelData* level = LevelDataHolder::LevelData();
    if (!level || level->LevelReward().empty()) return;
    SaveStarController keeper;
    std::optional<StarData> record = keeper.LoadStarDataForLevel(level->LevelId());
    if (!record) {
        // First win: the star bar may not have written the record yet. Write it now (the better
        // fraction is kept later), so that the collected mark below has a record to go on.
        const ScoreController* score = ScoreController::Instance();
        // Without a score controller the record is written with a fraction of 0, which still gives
        // the collected mark something to attach to.
        keeper.SaveStarData(level->LevelId(), score ? score->StarFraction(score->TotalScore()) : 0.f);
        record = keeper.LoadStarDataForLevel(level->LevelId());
    }
    // Gives up when the record could not be written or its rewards were collected before, so
    // replaying a won level pays nothing.
    if (!record || record->IsRewardCollected()) return;
    for (const auto& reward : level->LevelReward())
        if (reward) reward->ClaimReward();
    // This mark is what makes the check above refuse the next win. Leaving it out would pay the
    // rewards on every win.
    keeper.ClaimReward(level->LevelId());
}

// --- pause, tip and popups ---------------------------------------------------------------------------

void UIController::PauseGame() {
    if (!PlayerPrefs::HasKey(PlayerPrefsConst::DONE_TUTORIAL)) {
        Debug::Log("Alert Done Tutorial");
        return;
    }
    SetShown(PauseUI, true);
    if (Shooter* s = FindShooter()) s->LockCatapult();
}

void UIController::Resume() {
    SetShown(PauseUI, false);
    if (Shooter* s = FindShooter()) s->UnlockCatapult();
}

void UIController::TipOpen() {
    SetShown(TipUI, true);
    if (Shooter* s = FindShooter()) s->LockCatapult();
}

void UIController::TipClose() {
    SetShown(TipUI, false);
    if (Shooter* s = FindShooter()) s->UnlockCatapult();
}

void UIController::PopupOn() {
    // With a Shooter in the scene the pausing is left to it; the time scale is set directly only
    // when there is none.
    if (Shooter* s = FindShooter()) {
        s->PauseHandle();
    } else {
        Time::timeScale = 0;
    }
}

void UIController::PopupOff() {
    if (Shooter* s = FindShooter()) {
        s->UnpauseHandle();
    } else {
        Time::timeScale = 1;
    }
}

// --- leaving -----------------------------------------------------------------------------------------

void UIController::Home() {
    // Play is resumed first, because the game-over panel leaves it paused while its buttons are in
    // use.
    PopupOff();
    BossEvent::OnExitLevel().Invoke();
    SetShown(go, true);
    StartTransition(GameScenes::MenuScene);
}

void UIController::TryAgain() {
    PopupOff();
    SetShown(go, true);
    // The level in LevelDataHolder is left alone, so the chosen scene starts the same level again.
    // Here the exit event is raised only for a boss level, while Home raises it for every level.
    if (IsBossLevel()) {
        BossEvent::OnExitLevel().Invoke();
        StartTransition(GameScenes::BossScene);
    } else {
        StartTransition(GameScenes::GameplayScene);
    }
}

void UIController::StartTransition(const char* scene) {
    // Without a controller the player stays in this scene, with play already resumed by the
    // caller.
    SceneController* controller = SceneController::Instance.get();
    if (!controller) {
        Debug::LogError(std::string("UIController: no SceneController in the scene, cannot open ") + scene);
        return;
    }
    StartCoroutine(controller->ChangeSceneTransition(scene, img));
}

}  // namespace hexfall
