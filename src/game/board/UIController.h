#pragma once
// UIController: the level's panels and exits. Opens the game-over panel one second after the shots run
// out (or the battle reports the hero's defeat) and stops time there, sells the continue (100 coins for
// 5 shots), shows the victory panel and claims the level's rewards on the first win, and carries the
// pause and tip panels and the home and try-again exits.

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Common.h"

namespace hexfall {

class Shooter;

class UIController final : public Component {
public:
    static constexpr int kContinuePrice = 100;
    static constexpr int kContinueShots = 5;
    // Scaled seconds between the end of the shots and the game-over panel.
    static constexpr float kGameOverDelay = 1.f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // OnAvailableBallsCountChanged: keeps the count; exactly 0 starts the delayed game-over panel.
    void CountBallLeft(int count);
    // OnGameOver: starts the delayed game-over panel. In a boss level a loss with shots still left is the
    // hero's defeat, which is not offered the continue.
    void PopUpGameOverUI();
    // OnGameWin: locks the catapult, shows the victory panel and, in an ordinary level, claims the
    // level's rewards once. A pending game-over panel is dropped: a cleared board is a win.
    void PopUpWinUI();

    // Button actions.
    void Home();
    void TryAgain();
    // The continue: 100 coins for 5 shots, then play resumes and panel is hidden. Refused (nothing
    // changes) with too few coins or after the hero's defeat.
    void PlayOn(GameObject* panel);
    // Shots without payment; kept for an offer that is not bound to any button.
    void OnClickToPlayOn(int shots);
    void PauseGame();
    void Resume();
    void TipOpen();
    void TipClose();
    void PopupOn();
    void PopupOff();

    // True while the game-over panel is waiting for its delay.
    bool IsGameOverPending() const { return static_cast<bool>(pendingGameOver); }
    // False once the hero's defeat ended a boss level.
    bool IsContinueOffered() const { return !heroDefeated; }

    // Scene values.
    Ref<GameObject> GameOverUI;
    Ref<GameObject> VictoryUI;
    Ref<GameObject> RetryUI;
    Ref<Image> img;      // faded in by the scene transition
    Ref<GameObject> go;  // shown when the level is left
    Ref<GameObject> Tutorial;
    Ref<GameObject> PauseUI;
    Ref<GameObject> TipUI;
    Ref<Shooter> shooter;  // found at start when not set
    int CountBall = 0;
    // The continue button of the game-over panel, hidden when the continue is not offered.
    Ref<GameObject> playOnButton;
    // The game-over panel's title and its continue offer: a fallen hero gets its own title and no offer.
    Ref<Text> gameOverTitle;
    Ref<GameObject> continueOffer;

private:
    void StartGameOverPanel();
    Routine DelayedGameOver();
    void OnBoardCleared();
    void ClaimLevelRewards();
    void StartTransition(const char* scene);
    Shooter* FindShooter();

    RoutineHandle pendingGameOver;
    bool boardCleared = false;
    bool heroDefeated = false;
};

}  // namespace hexfall
