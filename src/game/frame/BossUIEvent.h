#pragma once
// BossUIEvent: battle HUD events; bars get absolute values.
// Static channel; listeners are cleared by engine::ResetStatics().

#include "game/frame/EventPayloads.h"

namespace hexfall {

class BossUIEvent final {
  public:
    BossUIEvent() = delete;

    // Payload: the hero's effects.
    static Event<const std::vector<Effect*>&>& OnPlayerUpdateEffects() { return _onPlayerUpdateEffects; }
    // Payload: the boss's effects.
    static Event<const std::vector<Effect*>&>& OnBossUpdateEffects() { return _onBossUpdateEffects; }
    // Payload: maximum health.
    static Event<float>& OnPlayerHealthSetUp() { return _onPlayerHealthSetUp; }
    // Payload: current health.
    static Event<float>& OnPlayerHealthUpdate() { return _onPlayerHealthUpdate; }
    // Payload: maximum health (the shield bar's scale).
    static Event<float>& OnPlayerShieldSetUp() { return _onPlayerShieldSetUp; }
    // Payload: current shield.
    static Event<float>& OnPlayerShieldUpdate() { return _onPlayerShieldUpdate; }
    // Payload: mana cap.
    static Event<float>& OnPlayerManaSetUp() { return _onPlayerManaSetUp; }
    // Payload: current mana.
    static Event<float>& OnPlayerManaUpdate() { return _onPlayerManaUpdate; }
    // Payload: maximum health.
    static Event<float>& OnBossHealthSetUp() { return _onBossHealthSetUp; }
    // Payload: current health.
    static Event<float>& OnBossHealthUpdate() { return _onBossHealthUpdate; }
    // Payload: maximum health (the shield bar's scale).
    static Event<float>& OnBossShieldSetUp() { return _onBossShieldSetUp; }
    // Payload: current shield.
    static Event<float>& OnBossShieldUpdate() { return _onBossShieldUpdate; }
    // Payload: mana cap.
    static Event<float>& OnBossManaSetUp() { return _onBossManaSetUp; }
    // Payload: current mana.
    static Event<float>& OnBossManaUpdate() { return _onBossManaUpdate; }
    // Payload: the hero's skills.
    static Event<const std::vector<SkillSO*>&>& OnPlayerSkillUISetup() { return _onPlayerSkillUISetup; }
    // Payload: the skill that finished.
    static Event<SkillSO*>& OnPlayerFinishSkill() { return _onPlayerFinishSkill; }
    // No payload: the hero was healed.
    static Event<>& OnPlayerHealActivated() { return _onPlayerHealActivated; }
    // No payload: the hero's heal skill fired.
    static Event<>& OnPlayerHealSkillActivated() { return _onPlayerHealSkillActivated; }
    // No payload: the boss was healed.
    static Event<>& OnBossHealActivated() { return _onBossHealActivated; }
    // No payload: the boss's heal skill fired.
    static Event<>& OnBossHealSkillActivated() { return _onBossHealSkillActivated; }

  private:
    static Event<const std::vector<Effect*>&> _onPlayerUpdateEffects;
    static Event<const std::vector<Effect*>&> _onBossUpdateEffects;
    static Event<float> _onPlayerHealthSetUp;
    static Event<float> _onPlayerHealthUpdate;
    static Event<float> _onPlayerShieldSetUp;
    static Event<float> _onPlayerShieldUpdate;
    static Event<float> _onPlayerManaSetUp;
    static Event<float> _onPlayerManaUpdate;
    static Event<float> _onBossHealthSetUp;
    static Event<float> _onBossHealthUpdate;
    static Event<float> _onBossShieldSetUp;
    static Event<float> _onBossShieldUpdate;
    static Event<float> _onBossManaSetUp;
    static Event<float> _onBossManaUpdate;
    static Event<const std::vector<SkillSO*>&> _onPlayerSkillUISetup;
    static Event<SkillSO*> _onPlayerFinishSkill;
    static Event<> _onPlayerHealActivated;
    static Event<> _onPlayerHealSkillActivated;
    static Event<> _onBossHealActivated;
    static Event<> _onBossHealSkillActivated;
    static void ClearListeners();
    static const bool resetRegistered_;
};

}  // namespace hexfall
