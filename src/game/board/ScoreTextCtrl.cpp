/*
 * Keeps a UI text in step with the score by rewriting it at each total-score event; without a text
 * the event passes unused.
 */
#include "game/board/ScoreTextCtrl.h"

#include <string>

#include "game/frame/GameplayEvent.h"

namespace hexfall {

void ScoreTextCtrl::Awake() {
    GameplayEvent::OnTotalScoreChanged().AddListener(this, &ScoreTextCtrl::SetText);
}

void ScoreTextCtrl::OnDisable() {
    GameplayEvent::OnTotalScoreChanged().RemoveListener(this, &ScoreTextCtrl::SetText);
}

void ScoreTextCtrl::SetText(int score) {
    if (scoreText) scoreText->setText(std::to_string(score));
}

}  // namespace hexfall
