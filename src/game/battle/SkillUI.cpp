/*
 * Runs one skill button from two inputs: mana updates decide whether it can be pressed, and the
 * finished-cast event releases it after a press. Each state change ends in Show, which stores the
 * state and sets the light, grey cover and button together so that they agree. Init has to bind a
 * skill first, because without one mana never counts as sufficient and clicks are ignored.
 */
#include "game/battle/SkillUI.h"

#include "game/battle/Character.h"
#include "game/battle/SkillSO.h"
#include "game/frame/BossEvent.h"
#include "game/frame/BossUIEvent.h"
#include "game/frame/CustomDebug.h"

namespace hexfall {
namespace {
constexpr Color kCyan{0, 1, 1, 1};
}  // namespace

void SkillUI::Init(hexfall::SkillSO* skill) {
    skillSO = skill;
    manaCost_ = skill ? skill->manaCost : 0;
    if (light) light->SetActive(false);
    if (icon && skill) icon->setSprite(skill->icon);
    if (txtMana && skill) txtMana->setText(ShortNumber(skill->manaCost));
    // Removing first keeps a single subscription when Init runs again on the same button.
    BossUIEvent::OnPlayerManaUpdate().RemoveListener(this, &SkillUI::OnManaChanged);
    BossUIEvent::OnPlayerManaUpdate().AddListener(this, &SkillUI::OnManaChanged);
    ButtonDisableState();
}

void SkillUI::OnManaChanged(float playerMana) {
    // Reaching the cost exactly is enough: with a cost of 30, mana 30 enables the button and 29
    // does not.
    isManaSufficient = skillSO && playerMana >= manaCost_;
    // While the button is lit only the flag is refreshed; OnFinishSkill later picks the next state
    // from it.
    if (skillState != SkillState::Activated) SwitchState();
}

void SkillUI::SwitchState() {
    switch (skillState) {
        case SkillState::Disable:
            if (isManaSufficient) ButtonAvailableState();
            break;
        case SkillState::Available:
            if (!isManaSufficient) ButtonDisableState();
            break;
        case SkillState::Activated:
            if (isManaSufficient)
                ButtonAvailableState();
            else
                ButtonDisableState();
            break;
    }
}

void SkillUI::OnSkillCLicked() {
    if (skillState != SkillState::Available || !skillSO) return;
    CustomDebug::Log("Skill CLICKED!", kCyan);
    // The state changes before the event goes out, so a mana update raised by a listener during
    // Invoke finds the button Activated and cannot re-enable it.
    ButtonActivatedState();
    if (!hearsFinish_) {
        hearsFinish_ = true;
        BossUIEvent::OnPlayerFinishSkill().AddListener(this, &SkillUI::OnFinishSkill);
    }
    BossEvent::OnPlayerActivateSkill().Invoke(skillSO);
}

void SkillUI::OnFinishSkill(hexfall::SkillSO* finished) {
    CustomDebug::Log("Skill FINISHED!", kCyan);
    if (finished == skillSO && skillState == SkillState::Activated) SwitchState();
}

void SkillUI::ButtonDisableState() {
    Show(SkillState::Disable);
}
void SkillUI::ButtonAvailableState() {
    Show(SkillState::Available);
}
void SkillUI::ButtonActivatedState() {
    Show(SkillState::Activated);
}

void SkillUI::Show(SkillState state) {
    skillState = state;
    if (light) light->SetActive(state == SkillState::Activated);
    if (grayCover) grayCover->gameObject().SetActive(state == SkillState::Disable);
    if (skillButton) skillButton->setInteractable(state == SkillState::Available);
}

}  // namespace hexfall
