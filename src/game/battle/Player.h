#pragma once
// Player: the hero's fighter. Its stats come from the saved hero record plus the equipped weapon and
// armour; its attack element is the weapon's, its defence element the armour's (None without).

#include <memory>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/battle/Character.h"
#include "game/battle/SkillSO.h"
#include "game/gear/EquipmentDataSO.h"

namespace hexfall {

class Player final : public Character {
public:
    Player() : Character(CharacterType::Player) {}

    // Sprite slots of the hero's picture (authored; any may be none).
    Ref<SpriteRenderer> swordSlot, bowSlot, magicSealSlot;
    Ref<SpriteRenderer> headArmorSlot, bodyArmorSlot, LArmArmorSlot, RArmArmorSlot;
    // The hero's skills, in bar order (authored).
    std::vector<std::shared_ptr<SkillSO>> skills;
    const std::vector<std::shared_ptr<SkillSO>>& Skills() const { return skills; }

    // The equipped definitions, asked of the equipment owner on every read; either may be none.
    std::shared_ptr<WeaponDataSO> Weapon() const;
    std::shared_ptr<ArmorDataSO> Armor() const;

    ElementType AttackElementType() const override;
    ElementType DefenseElementType() const override;
    using Character::AttackElementType;
    using Character::DefenseElementType;

    void SetUpHealthBar() override;
    void UpdateHealthBar() override;
    void SetUpShieldBar() override;
    void UpdateShieldBar() override;
    void SetUpManaBar() override;
    void UpdateManaBar() override;

    // Then the game-over check (health 0 or less) and OnPlayerHurt in every case.
    void TakeDamage(const std::vector<float>& inputDamages, ElementType attackElement) override;
    // Then OnPlayerHealActivated.
    void TakeHeal(float healAmount) override;
    // Then the game-over check and OnPlayerHurt.
    void TakeDotDamage() override;
    // Raises OnPlayerAttack with one hit of the hero's damage (at each hit frame of its attack).
    void DealDamage() override;
    // Raises OnPlayerAttack with the hero's damage times dmgMultiplier (a landing skill hit).
    void SkillDamage(float dmgMultiplier) override;
    // Heals PLAYER_HealAmount of max health per green stack.
    void ApplyHeal(int stack) override;
    void EffectUIUpdate() override;

    // Pays the skill's mana cost at once (never below 0; the skill bar checks sufficiency).
    void ActivateSkill(SkillSO* skillSO);
    // At the start of the hero's shot (after its effects' turn pass): damage over time while in effect.
    void CheckDotDamage();

    // Start-up steps, in the order the hero's start-up runs them.
    void SetSpriteEquipment();
    void LoadstatsFromData();
    void AddEquipmentStats();
    void SetUpSkillUIs();

protected:
    void StartUp() override;
    const char* ClassName() const override { return "Player"; }

private:
    void CheckGameOverAndHurt();
    void AddListeners();
};

}  // namespace hexfall
