/*
 * Redraws the booster counters from the current stock. Start and the three events heard while
 * enabled all end in the same full redraw, so no running count is kept here.
 */
#include "game/board/HelpUI.h"

#include "game/board/HelperController.h"
#include "game/frame/HelperEvent.h"

namespace hexfall {

void HelpUI::Start() {
    UpdateHelper();
}

void HelpUI::OnEnable() {
    HelperEvent::OnHelperBallShooted().AddListener(this, &HelpUI::UpdateHelper);
    HelperEvent::OnHelperBallGenerated().AddListener(this, &HelpUI::OnBallGenerated);
    HelperEvent::OnHelperDeactivated().AddListener(this, &HelpUI::UpdateHelper);
}

void HelpUI::OnDisable() {
    HelperEvent::OnHelperBallShooted().RemoveAllListenersOf(this);
    HelperEvent::OnHelperBallGenerated().RemoveAllListenersOf(this);
    HelperEvent::OnHelperDeactivated().RemoveAllListenersOf(this);
}

void HelpUI::OnBallGenerated(Ball* /*ball*/) {
    UpdateHelper();
}

void HelpUI::UpdateHelper() {
    HelperController* stock = HelperController::Instance();
    // actionTxt must be filled in this same order, since label i shows order[i]. Null labels are
    // skipped, labels past the fourth stay untouched, and without a controller the text is 0.
    const BallType order[4] = {BallType::Bomb, BallType::Ziczac, BallType::Rainbow, BallType::Firework};
    for (size_t i = 0; i < actionTxt.size() && i < 4; ++i)
        if (Text* t = actionTxt[i].get())
            t->setText(std::to_string(stock ? stock->GetHelperCount(order[i]) : 0));
}

}  // namespace hexfall
