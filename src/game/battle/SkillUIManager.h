#pragma once
// SkillUIManager: the skill bar. Binds the hero's skills to its buttons, in bar order, when the hero
// sets its skills up; buttons left without a skill are hidden.

#include <vector>

#include "game/Common.h"
#include "game/battle/SkillUI.h"

namespace hexfall {

class SkillUIManager final : public Component {
public:
    // The bar's buttons, in order (authored).
    std::vector<Ref<SkillUI>> skillUIs;
    const std::vector<Ref<SkillUI>>& SkillUIs() const { return skillUIs; }

    // Listener of OnPlayerSkillUISetup: button i gets skills[i]; spare buttons are hidden, spare
    // skills get no button.
    void InitializeAllSkillUIs(const std::vector<SkillSO*>& skills);

protected:
    void Awake() override;
};

}  // namespace hexfall
