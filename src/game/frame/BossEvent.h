#pragma once
// BossEvent: turn-loop and battle events.
// Static channel; listeners are cleared by engine::ResetStatics().

#include "game/frame/EventPayloads.h"

namespace hexfall {

class BossEvent final {
  public:
    BossEvent() = delete;

    // Payload: the turn's per-colour tally.
    static Event<const std::map<BallColor, int>&>& OnShootBallTurnEnd() { return _onShootBallEnd; }
    // No payload: a shooting turn starts.
    static Event<>& OnCharacterTurnStart() { return _onCharacterTurnStart; }
    // No payload: the boss's action is over.
    static Event<>& OnTurnEnd() { return _onTurnEnd; }
    // No payload: the boss's turn on the board starts.
    static Event<>& OnBossShootBallStart() { return _onBossShootBallStart; }
    // Payload: the cell the dragon hits.
    static Event<HexCell*>& OnBossDestroyBall() { return _onBossDestroyBall; }
    // No payload: the boss's action starts.
    static Event<>& OnBossActionStart() { return _onBossActionStart; }
    // No payload: the boss's attack is over.
    static Event<>& OnBossActionEnd() { return _onBossActionEnd; }
    // No payload: the boss enters rage.
    static Event<>& OnBossRage() { return _onBossRage; }
    // Payload: the rage buffs.
    static Event<const std::vector<Effect*>&>& OnBossSkillBuff() { return _onBossSkillBuff; }
    // No payload: the hero's shot starts.
    static Event<>& OnPlayerShootBallStart() { return _onPlayerShootBallStart; }
    // No payload: the hero's shot is over.
    static Event<>& OnPlayerShootBallEnd() { return _onPlayerShootBallEnd; }
    // No payload: the hero's action starts.
    static Event<>& OnPlayerActionStart() { return _onPlayerActionStart; }
    // No payload: the hero's action is over.
    static Event<>& OnPlayerActionEnd() { return _onPlayerActionEnd; }
    // Payload: stacks to apply to the hero.
    static Event<const std::map<EffectType, int>&>& OnPlayerReceiveEffect() { return _onPlayerReceiveEffect; }
    // Payload: stacks to apply to the boss.
    static Event<const std::map<EffectType, int>&>& OnBossReceiveEffect() { return _onBossReceiveEffect; }
    // Payload: the damage values (physical, elemental) and the attacker's element.
    static Event<const std::vector<float>&, ElementType>& OnPlayerAttack() { return _onPlayerAttack; }
    // Payload: the damage values (physical, elemental) and the attacker's element.
    static Event<const std::vector<float>&, ElementType>& OnBossAttack() { return _onBossAttack; }
    // No payload: the hero took damage.
    static Event<>& OnPlayerHurt() { return _onPlayerHurt; }
    // No payload: the boss took damage.
    static Event<>& OnBossHurt() { return _onBossHurt; }
    // No payload: the boss's death animation ended.
    static Event<>& OnGameWin() { return _onGameWin; }
    // Payload: the skill clicked.
    static Event<SkillSO*>& OnPlayerActivateSkill() { return _onPlayerActivateSkill; }
    // Payload: the skill's hit value.
    static Event<float>& OnPlayerSkillLand() { return _onPlayerSkillLand; }
    // No payload: declared; nothing raises it.
    static Event<>& OnPlayerTakeDotDamage() { return _onPlayerTakeDotDamage; }
    // Payload: mana to add.
    static Event<int>& OnPlayerRegenMana() { return _onPlayerRegenMana; }
    // Payload: mana to add.
    static Event<int>& OnBossRegenMana() { return _onBossRegenMana; }
    // Payload: heal stacks.
    static Event<int>& OnPlayerHeal() { return _onPlayerHeal; }
    // Payload: heal stacks.
    static Event<int>& OnBossHeal() { return _onBossHeal; }
    // Payload: the skill's heal amount.
    static Event<float>& OnPlayerUseHealSkill() { return _onPlayerUseHealSkill; }
    // No payload: the freeze skill was used.
    static Event<>& OnPlayerUseFreezeSkill() { return _onPlayerUseFreezeSkill; }
    // No payload: the player leaves the boss level (home, try again, victory return).
    static Event<>& OnExitLevel() { return _onTryAgain; }
    // No payload: the boss died.
    static Event<>& OnBossDead() { return _onBossDead; }

  private:
    static Event<const std::map<BallColor, int>&> _onShootBallEnd;
    static Event<> _onCharacterTurnStart;
    static Event<> _onTurnEnd;
    static Event<> _onBossShootBallStart;
    static Event<HexCell*> _onBossDestroyBall;
    static Event<> _onBossActionStart;
    static Event<> _onBossActionEnd;
    static Event<> _onBossRage;
    static Event<const std::vector<Effect*>&> _onBossSkillBuff;
    static Event<> _onPlayerShootBallStart;
    static Event<> _onPlayerShootBallEnd;
    static Event<> _onPlayerActionStart;
    static Event<> _onPlayerActionEnd;
    static Event<const std::map<EffectType, int>&> _onPlayerReceiveEffect;
    static Event<const std::map<EffectType, int>&> _onBossReceiveEffect;
    static Event<const std::vector<float>&, ElementType> _onPlayerAttack;
    static Event<const std::vector<float>&, ElementType> _onBossAttack;
    static Event<> _onPlayerHurt;
    static Event<> _onBossHurt;
    static Event<> _onGameWin;
    static Event<SkillSO*> _onPlayerActivateSkill;
    static Event<float> _onPlayerSkillLand;
    static Event<> _onPlayerTakeDotDamage;
    static Event<int> _onPlayerRegenMana;
    static Event<int> _onBossRegenMana;
    static Event<int> _onPlayerHeal;
    static Event<int> _onBossHeal;
    static Event<float> _onPlayerUseHealSkill;
    static Event<> _onPlayerUseFreezeSkill;
    static Event<> _onTryAgain;
    static Event<> _onBossDead;
    static void ClearListeners();
    static const bool resetRegistered_;
};

}  // namespace hexfall
