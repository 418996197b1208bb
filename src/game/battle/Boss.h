#pragma once
// Boss: the boss's fighter. Its stats are authored on the boss object and grown by the level's boss
// difficulty; one element serves its attack and its defence. The dragon kind on the same object
// supplies its damage, intake, mana and heal factors and its crit bonus (read on every use, so a
// raging dragon's new values count at once).

#include "game/battle/Character.h"

namespace hexfall {

// The numbers the boss reads from the dragon component on its object. The dragon kinds implement it;
// without one the boss uses the neutral values (factors 1, crit bonus 0).
class DragonFactors {
public:
    virtual ~DragonFactors() = default;
    virtual float TotalDmgMultiplier() const = 0;
    virtual float PhysicDmgMultiplier() const = 0;
    virtual float ElementalDmgMultiplier() const = 0;
    virtual float TotalDmgReceiveDivisor() const = 0;  // a factor on all damage taken
    virtual float PhysicDmgReceiveDivisor() const = 0;
    virtual float ElementalDmgReceiveDivisor() const = 0;
    virtual float ManaMultiplier() const = 0;
    virtual float HealMultiplier() const = 0;
    virtual float CritBonus() const = 0;
};

class Boss final : public Character {
public:
    Boss() : Character(CharacterType::Boss) {}

    ElementType element = ElementType::None;  // authored: attack and defence element
    bool isRage = false;

    ElementType AttackElementType() const override { return element; }
    ElementType DefenseElementType() const override { return element; }
    using Character::AttackElementType;
    using Character::DefenseElementType;

    void SetUpHealthBar() override;
    void UpdateHealthBar() override;
    void SetUpShieldBar() override;
    void UpdateShieldBar() override;
    void SetUpManaBar() override;
    void UpdateManaBar() override;

    // No clamps; then OnBossHurt, the rage check and the death check, on every hit.
    void TakeDamage(const std::vector<float>& inputDamages, ElementType attackElement) override;
    // Then the same hurt, rage and death checks as a hit.
    void TakeDotDamage() override;
    // Mana times the dragon's mana factor, within 0..manaCap.
    void RegenMana(float amount) override;
    // Raises OnBossAttack with one freshly computed hit (called by the boss's attack state).
    void DealDamage() override;
    DamagePair CalculateOutputDamage() override;
    // BOSS_HealAmount per green stack times the dragon's heal factor, then OnBossHealActivated.
    void ApplyHeal(int stack) override;
    void EffectUIUpdate() override;

    // After the boss's effects' turn pass: damage over time while in effect.
    void CheckDotDamage();
    // Finds the dragon on the same object.
    void LoadComponent();
    // Grows max health, attack and defence with the level's bossDifficulty; full health again.
    void BossStatMutiplier();

protected:
    void StartUp() override;
    const char* ClassName() const override { return "Boss"; }

private:
    // The dragon's numbers, or nullptr (neutral values) when there is none or it is gone.
    const DragonFactors* Dragon() const;
    void AfterHurt();
    void AddListeners();

    Ref<Component> dragonComponent_;
    const DragonFactors* dragonCtrl = nullptr;  // valid only while dragonComponent_ is
};

}  // namespace hexfall
