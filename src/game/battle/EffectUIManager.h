#pragma once
// EffectUIManager: the eighteen effect icons of both sides. It follows the fighters' effect lists and
// the boss's rage list. Scene-local: each boss scene brings its own manager, which hides every icon
// when it starts, so nothing shown in one battle is carried into the next.

#include <array>
#include <vector>

#include "game/battle/Effect.h"
#include "game/battle/EffectUI.h"
#include "game/frame/Singleton.h"

namespace hexfall {

class EffectUIManager final : public Singleton<EffectUIManager> {
public:
    static constexpr const char* kTypeName = "EffectUIManager";
    // Not kept across scenes; a lookup with none in the scene makes an empty one.
    EffectUIManager() : Singleton(false, true) {}

    // The icons, authored in this order.
    Ref<EffectUI> playerAttackBuff, playerAttackDebuff, playerDefenseBuff, playerDefenseDebuff;
    Ref<EffectUI> playerShieldEffect, playerDotEffect, playerCritEffect;
    Ref<EffectUI> bossAttackBuff, bossAttackDebuff, bossDefenseBuff, bossDefenseDebuff;
    Ref<EffectUI> bossShieldEffect, bossDotEffect, bossCritEffect;
    Ref<EffectUI> bossAttackSkill, bossDefenseSkill, bossCritSkill, bossHealSkill;

    EffectUI* PlayerAttackBuff() const { return playerAttackBuff.get(); }
    EffectUI* PlayerAttackDebuff() const { return playerAttackDebuff.get(); }
    EffectUI* PlayerDefenseBuff() const { return playerDefenseBuff.get(); }
    EffectUI* PlayerDefenseDebuff() const { return playerDefenseDebuff.get(); }
    EffectUI* PlayerShieldEffect() const { return playerShieldEffect.get(); }
    EffectUI* PlayerDotEffect() const { return playerDotEffect.get(); }
    EffectUI* PlayerCritEffect() const { return playerCritEffect.get(); }
    EffectUI* BossAttackBuff() const { return bossAttackBuff.get(); }
    EffectUI* BossAttackDebuff() const { return bossAttackDebuff.get(); }
    EffectUI* BossDefenseBuff() const { return bossDefenseBuff.get(); }
    EffectUI* BossDefenseDebuff() const { return bossDefenseDebuff.get(); }
    EffectUI* BossShieldEffect() const { return bossShieldEffect.get(); }
    EffectUI* BossDotEffect() const { return bossDotEffect.get(); }
    EffectUI* BossCritEffect() const { return bossCritEffect.get(); }

    // The side's icon of a timed effect type (the seven of a fighter); nullptr for Heal, Mana, Freeze
    // or an icon not authored. The combat model refreshes single icons through it.
    EffectUI* IconOf(CharacterType side, EffectType type) const;
    // All eighteen, in authored order (unset ones as none).
    std::array<Ref<EffectUI>, 18> AllIcons() const;

    // Listener of OnPlayerUpdateEffects: each listed timed effect updates the hero's icon of its type.
    void UpdatePlayerEffectUIs(const std::vector<Effect*>& effects);
    // Listener of OnBossUpdateEffects: the same for the boss's icons.
    void UpdateBossEffectUIs(const std::vector<Effect*>& effects);
    // Listener of OnBossSkillBuff: pops in the boss's rage icons (attack, defence, crit) for good.
    void EnableBossSkillUIs(const std::vector<Effect*>& effects);
    // Hides all eighteen icons.
    void ResetAllUI();

protected:
    void Start() override;

private:
    void UpdateSideEffectUIs(CharacterType side, const std::vector<Effect*>& effects);
};

}  // namespace hexfall
