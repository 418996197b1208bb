#pragma once
// Character: one fighter of a boss level (base of Boss and Player): its stats, its seven effects and
// the rules of outgoing and incoming damage, shield, heals, mana and damage over time. Fighters never
// call each other: attacks travel as BossEvent events with a (physical, elemental) pair.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/Common.h"
#include "game/battle/CritEffect.h"
#include "game/battle/EffectStackable.h"
#include "game/frame/GameTypes.h"

namespace hexfall {

// A number as its shortest decimal text ("50", "12.5", "0.041666668").
std::string ShortNumber(float value);

// Damage as it is computed: [0] physical, [1] elemental.
using DamagePair = std::array<float, 2>;

class Character : public Component {
public:
    // Authored stats (a scene builder sets them before the object starts).
    float currentHp = 0;
    float maxHp = 100;
    float attack = 10;
    float elementalAttack = 0;
    float defense = 0;
    float elementalDefense = 0;
    float critRate = 0;  // a fraction of 1
    float critDamage;    // extra damage factor of a crit
    float manaCap = 100;
    float currentMana = 0;
    float shieldHp = 0;

    float MaxHp() const { return maxHp; }
    // Also sets the health bar up again.
    void MaxHp(float value);
    float CurrentHp() const { return currentHp; }
    // Also refreshes the health bar.
    void CurrentHp(float value);
    float CritRate() const { return critRate; }
    // Clamped to 0..1.
    void CritRate(float value);
    float CurrentMana() const { return currentMana; }
    // Clamped to 0..manaCap; refreshes the mana bar.
    void CurrentMana(float value);
    float ShieldHp() const { return shieldHp; }
    // Refreshes the shield bar.
    void ShieldHp(float value);

    virtual ElementType AttackElementType() const { return attackElementType_; }
    virtual void AttackElementType(ElementType e) { attackElementType_ = e; }
    virtual ElementType DefenseElementType() const { return defenseElementType_; }
    virtual void DefenseElementType(ElementType e) { defenseElementType_ = e; }

    // The fighter's effects (created with the side's amounts; fresh again at start-up).
    EffectStackable& AttackBuff() { return *attackBuff_; }
    EffectStackable& AttackDebuff() { return *attackDebuff_; }
    EffectStackable& DefenseBuff() { return *defenseBuff_; }
    EffectStackable& DefenseDebuff() { return *defenseDebuff_; }
    EffectStackable& ShieldEffect() { return *shieldEffect_; }
    EffectStackable& DotEffect() { return *dotEffect_; }
    hexfall::CritEffect& CritEffect() { return *critEffect_; }
    // The seven effects: AttackBuff, AttackDebuff, DefenseBuff, DefenseDebuff, Shield, DOT, Crit.
    std::vector<Effect*> GetAllEffects() const;

    virtual void SetUpHealthBar() {}
    virtual void UpdateHealthBar() {}
    virtual void SetUpShieldBar() {}
    virtual void UpdateShieldBar() {}
    virtual void SetUpManaBar() {}
    virtual void UpdateManaBar() {}

    // A hit received: inputDamages = (physical, elemental) of the attacker, with its element.
    virtual void TakeDamage(const std::vector<float>& inputDamages, ElementType attackElement);
    // Heals healAmount (a fraction of maxHp), within 0..maxHp.
    virtual void TakeHeal(float healAmount);
    // Damage over time: maxHp * EFFECT_DotDamage per DOT stack.
    virtual void TakeDotDamage();
    // Takes totalDamage from the shield first, the rest from health; nothing for 0 or less.
    virtual void LoseShieldHpAndHp(float totalDamage);
    // Adds mana, within 0..manaCap.
    virtual void RegenMana(float amount);
    // Raises this fighter's attack event with freshly computed damage (nothing in the base).
    virtual void DealDamage() {}
    // Raises the attack event with skill damage (the hero only).
    virtual void SkillDamage(float /*dmgMultiplier*/) {}
    // The outgoing damage of one hit, crit roll included.
    virtual DamagePair CalculateOutputDamage();
    // 1 when a uniform draw in 0..1 is at most critRate, else 0.
    virtual int CalculateCrit(float critRate);
    // Green tally stacks (already capped) as a heal.
    virtual void ApplyHeal(int /*stack*/) {}
    // ManaPerBall mana per tally unit.
    virtual void ApplyManaRegen(int stack);
    // Applies effect stacks (type -> count) to this fighter's effects; each applied type refreshes the
    // side's icon of that type in the HUD at once.
    virtual void ApplyEffects(const std::map<EffectType, int>& effects);
    // Sends this fighter's effect list to the HUD (nothing in the base).
    virtual void EffectUIUpdate() {}

    // +0.5 when the attacker's element counters this fighter's defence, -0.5 the other way, else 0.
    float GetElementalFactor(ElementType attackerElement) const;
    // Output damage times dmgMultiplier; the two parts come from two separate rolls.
    DamagePair CalculateSkillDamage(float dmgMultiplier);
    // Shield points from the shield effect: its total times maxHp, within 0..maxHp; replaces the rest.
    void SetShieldTotalHp();
    // A turn of this side on the board starts: every effect counts one turn down, then the HUD list.
    void EffectPassTurn();

protected:
    explicit Character(CharacterType side);
    void Start() override { StartUp(); }
    // The side's start-up (the base's: mana 0, full health, the three bars set up).
    virtual void StartUp();
    void BaseStartUp();
    // Fresh effects with the side's amounts per stack.
    void CreateEffects();
    // The class name that log lines carry ("Player", "Boss").
    virtual const char* ClassName() const = 0;
    // The side's HUD icon of that type shows the effect's turns and stacks (the crit icon its stage).
    void RefreshEffectIcon(EffectType type);
    // Shared outgoing formula: crit over chance, buffs and debuffs, then the part factors.
    DamagePair OutputDamage(float chance, float physicalFactor, float elementalFactor);

    CharacterType side_;
    int lastCrit_ = 0;  // the roll of the last OutputDamage, for the log line

private:
    ElementType attackElementType_ = ElementType::None;
    ElementType defenseElementType_ = ElementType::None;
    std::unique_ptr<EffectStackable> attackBuff_, attackDebuff_, defenseBuff_, defenseDebuff_;
    std::unique_ptr<EffectStackable> shieldEffect_, dotEffect_;
    std::unique_ptr<hexfall::CritEffect> critEffect_;
};

}  // namespace hexfall
