#pragma once
// SkillUI: one button of the skill bar. Disable (grey, not pressable) -> Available (the hero's mana
// covers the cost) -> Activated (pressed: paid and queued, lit until the hero has cast it) -> back.

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Common.h"

namespace hexfall {

class SkillSO;

enum class SkillState : int { Disable = 0, Available, Activated };

class SkillUI final : public Component {
public:
    // Authored parts of the button.
    Ref<Image> icon;
    Ref<Text> txtMana;
    Ref<Button> skillButton;
    Ref<Image> grayCover;   // laid over the button while it cannot be used
    Ref<GameObject> light;  // lit while the skill waits to be cast

    // The bound skill (a data asset the hero holds for the whole level), or nullptr before Init.
    hexfall::SkillSO* SkillSO() const { return skillSO; }
    Image* Icon() const { return icon.get(); }
    Text* TxtMana() const { return txtMana.get(); }
    Button* SkillButton() const { return skillButton.get(); }
    SkillState CurrentSkillState() const { return skillState; }

    // Binds a skill: its icon and cost on the button, mana updates heard, Disable until the first one.
    void Init(hexfall::SkillSO* skill);
    // Listener of the hero's mana updates (absolute mana).
    void OnManaChanged(float playerMana);
    // The button's click handler (the scene binds it to skillButton's onClick): pay and queue.
    void OnSkillCLicked();
    // Listener of a finished cast: this button's skill, while lit, goes back by the last mana seen.
    void OnFinishSkill(hexfall::SkillSO* finished);

    void SwitchState();
    void ButtonDisableState();
    void ButtonAvailableState();
    void ButtonActivatedState();

private:
    void Show(SkillState state);

    hexfall::SkillSO* skillSO = nullptr;
    SkillState skillState = SkillState::Disable;
    bool isManaSufficient = false;
    bool hearsFinish_ = false;
    float manaCost_ = 0;  // the bound skill's cost, kept at Init
};

}  // namespace hexfall
