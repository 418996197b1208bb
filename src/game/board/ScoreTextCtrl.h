#pragma once
// ScoreTextCtrl: the in-level text that shows the total score.

#include "engine/ui/Text.h"
#include "game/Common.h"

namespace hexfall {

class ScoreTextCtrl final : public Component {
public:
    // Shows score in decimal (listener of OnTotalScoreChanged from waking until disabled).
    void SetText(int score);

    void Awake() override;
    void OnDisable() override;

    // Scene value.
    Ref<Text> scoreText;
};

}  // namespace hexfall
