/*
 * Runs a hand-pointer tutorial on the menu and a two-page one inside a level. Tutorial decides
 * once, at Start, from the stored preferences: either the buttons and the map's vertical scroll
 * are unlocked, or they are locked and a hand is placed on level 1. TutorialUIScript flags
 * CheckPush in Awake, waits for the field setup event, then counts button presses: the first turns
 * the page, the second clears the flag, unlocks the catapult and hides the object.
 */
#include "game/menu/Tutorial.h"

#include "game/board/UILevel.h"
#include "game/frame/CustomDebug.h"
#include "game/frame/GameplayEvent.h"
#include "game/frame/PlayerPrefsConst.h"

namespace hexfall {

void Tutorial::Start() {
    // A missing level and a stored 1 both leave the marker as it is; a stored 2 sets it.
    if (PlayerPrefs::HasKey(PlayerPrefsConst::CURRENT_LEVEL) && PlayerPrefs::GetInt(PlayerPrefsConst::CURRENT_LEVEL) != 1)
        PlayerPrefs::SetInt(PlayerPrefsConst::DONE_TUTORIAL, 1);
    // Tests the key's presence, not its value, and must follow the write above so that a player
    // past level 1 is unlocked in this same start.
    const bool done = PlayerPrefs::HasKey(PlayerPrefsConst::DONE_TUTORIAL);
    for (const auto& button : disableBtn)
        if (button) button->setInteractable(done);
    if (rect) {
        rect->horizontal = false;
        rect->vertical = done;
    }
    if (done) return;
    if (_levelList && _levelList->level1Pos) level1Pos = _levelList->level1Pos->mousePos;
    if (!level1Pos) {
        Debug::LogWarning("Tutorial: level 1 has no pointer anchor; no hand shown");
        return;
    }
    GameObject& hand = Instantiate(handPointer, &level1Pos->transform());
    const Vector3 anchor = level1Pos->transform().position();
    hand.transform().setPosition({anchor.x, anchor.y, 1});
}

// ---------------------------------------------------------------------------------------------------
void TutorialUIScript::Awake() {
    if (!shooter) shooter = FindObjectOfType<Shooter>();
    if (!checkPush) checkPush = FindObjectOfType<CheckPush>();
    GameplayEvent::OnGameFieldSetupDone().AddListener(this, &TutorialUIScript::OpenCatapult);
    if (checkPush) checkPush->isTutorialEnable = true;
}

void TutorialUIScript::Start() {
    // Clears what OpenCatapult sets, so the setup event has to come after this Start or presses
    // stay ignored.
    isDone = false;
    currentStep = 0;
}

void TutorialUIScript::OpenCatapult() {
    CustomDebug::Log("IS done set to true", Color{1, 0.92156863f, 0.015686275f, 1});
    isDone = true;
    if (nextButton) nextButton->SetActive(true);
}

void TutorialUIScript::SetUpClickBtn() {
    // Checked before the count, so early presses do not use up a step.
    if (!isDone) return;
    currentStep += 1;
    if (currentStep == 1) {
        if (listPicture.size() > 0 && listPicture[0]) listPicture[0]->SetActive(false);
        if (listPicture.size() > 1 && listPicture[1]) listPicture[1]->SetActive(true);
        if (guidetxt) guidetxt->setText("Try to drop the balls!!");
        if (btnText) btnText->setText("I understand");
    } else if (currentStep == 2) {
        if (checkPush) checkPush->isTutorialEnable = false;
        if (shooter) shooter->UnlockCatapult();
        gameObject().SetActive(false);
    }
}

}  // namespace hexfall
