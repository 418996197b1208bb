#include "game/battle/SkillUIManager.h"

#include "game/frame/BossUIEvent.h"

namespace hexfall {

void SkillUIManager::Awake() {
    BossUIEvent::OnPlayerSkillUISetup().AddListener(this, &SkillUIManager::InitializeAllSkillUIs);
}

void SkillUIManager::InitializeAllSkillUIs(const std::vector<SkillSO*>& skills) {
    for (size_t i = 0; i < skillUIs.size(); ++i) {
        SkillUI* button = skillUIs[i].get();
        if (!button) continue;
        // A button with no skill to show would offer nothing to press.
        const bool hasSkill = i < skills.size() && skills[i];
        button->gameObject().SetActive(hasSkill);
        if (hasSkill) button->Init(skills[i]);
    }
}

}  // namespace hexfall
