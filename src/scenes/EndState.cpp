/*
 * Puts the active scene's name in one line of text and appends shots left, balls on the field and
 * score, each only when the object that supplies it is found.
 */
#include "game/board/LevelField.h"
#include "game/board/ScoreController.h"
#include "game/board/Shooter.h"
#include "scenes/SceneRegistry.h"

namespace hexfall::scenes {

std::string DescribeEndState() {
    std::string text = "end state: scene " + SceneManager::GetActiveScene().name();
    if (auto* shooter = FindObjectOfType<Shooter>()) text += ", shots left " + std::to_string(shooter->CountBallLeft());
    if (auto* field = FindObjectOfType<LevelField>())
        text += ", balls on field " + std::to_string(field->CountBallsOnField());
    if (auto* score = FindObjectOfType<ScoreController>()) text += ", score " + std::to_string(score->TotalScore());
    return text;
}

}  // namespace hexfall::scenes
